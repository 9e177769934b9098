/*
 * Walks the selection row by row, trimming each row's end and keeping the line breaks.
 */
#include "copied_text.h"

namespace korvadel {

namespace {
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Both bytes of a no-break space are compared, as "à" (C3 A0) also ends in A0 and must stay whole.
std::string_view WithoutEndingBlanks(std::string_view row) {
  for (;;) {
    if (!row.empty() && row.back() == ' ') {
      row.remove_suffix(1);
    } else if (row.size() >= kNoBreakSpace.size() &&
               row.substr(row.size() - kNoBreakSpace.size()) == kNoBreakSpace) {
      row.remove_suffix(kNoBreakSpace.size());
    } else {
      return row;
    }
  }
}
}  // namespace

std::string CopiedText(std::string_view shown) {
  std::string copied;
  for (;;) {
    const std::size_t end = shown.find('\n');
    copied += WithoutEndingBlanks(shown.substr(0, end));
    // The last row gets no line break of its own: "A  " gives "A".
    if (end == std::string_view::npos) return copied;
    copied += '\n';
    shown.remove_prefix(end + 1);
  }
}

}  // namespace korvadel
