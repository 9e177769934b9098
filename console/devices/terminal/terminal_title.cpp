/*
 * Wraps a title, made printable first, in the terminal's title-setting sequence.
 */
#include "terminal_title.h"

#include "shown_cell.h"

namespace korvadel {

std::string SetTitleSequence(std::string_view title) { return "\x1b]2;" + ShownUtf8(title) + '\a'; }

}  // namespace korvadel
