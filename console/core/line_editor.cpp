/*
 * Builds the typed line key by key: Apply reports what each key did, and after kEntered the caller
 * collects the text with Take, since Enter itself clears nothing.
 */
#include "line_editor.h"

#include <utility>

#include "console_input.h"

namespace korvadel {

LineEditor::Action LineEditor::Apply(std::uint8_t key) {
  if (key == keys::kEnter) return Action::kEntered;
  if (key == keys::kBackspace) {
    if (text_.empty()) return Action::kIgnored;
    text_.pop_back();
    return Action::kErased;
  }
  // Enter and Backspace are handled above, so both still work on a full line.
  if (key < ' ' || text_.size() >= kMaxLength) return Action::kIgnored;
  text_.push_back(static_cast<char>(key));
  return Action::kStored;
}

std::string LineEditor::Take() { return std::exchange(text_, {}); }

}  // namespace korvadel
