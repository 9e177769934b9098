// Any keys: the line never holds more than 126 keys, never a control key, and Enter hands over
// exactly what was kept.
#include <cstdint>
#include <cstdlib>

#include "console_input.h"
#include "line_editor.h"

using korvadel::LineEditor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LineEditor editor;
  std::size_t expected = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const LineEditor::Action action = editor.Apply(data[i]);
    if (action == LineEditor::Action::kStored) ++expected;
    if (action == LineEditor::Action::kErased) --expected;
    if (action == LineEditor::Action::kEntered) {
      if (data[i] != korvadel::keys::kEnter || editor.Take().size() != expected) std::abort();
      expected = 0;
    }
    if (editor.Text().size() != expected || expected > LineEditor::kMaxLength) std::abort();
    for (const char c : editor.Text()) {
      if (static_cast<unsigned char>(c) < ' ') std::abort();
    }
  }
  return 0;
}
