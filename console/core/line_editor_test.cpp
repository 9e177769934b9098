/*
 * Checks the line editor through its public calls: the action reported for each sort of key,
 * taking back, and the length limit.
 */
#include "line_editor.h"

#include <gtest/gtest.h>

#include "console_input.h"

namespace korvadel {
namespace {

using Action = LineEditor::Action;

TEST(LineEditorTest, KeysActAsTheLineEditorSays) {
  struct Case {
    std::uint8_t key;
    Action action;
  };
  const Case cases[] = {
      {'a', Action::kStored},           {' ', Action::kStored},
      {0xAE, Action::kStored},          {0x7F, Action::kStored},
      {keys::kEnter, Action::kEntered}, {0x1A, Action::kIgnored},  // Ctrl+Z
      {'\t', Action::kIgnored},         {0x1B, Action::kIgnored},
      {keys::kCtrlC, Action::kIgnored}, {0x00, Action::kIgnored},
  };
  for (const Case& c : cases) {
    // A new editor for each key, so no result depends on the text left by the one before.
    LineEditor editor;
    EXPECT_EQ(editor.Apply(c.key), c.action) << "key " << int(c.key);
  }
}

// The first Backspace finds no text; the second turns "ab" into "a", so 'c' makes "ac". Take must
// also leave the editor empty.
TEST(LineEditorTest, BackspaceTakesBackTheLastKeyAndNothingAtTheStart) {
  LineEditor editor;
  EXPECT_EQ(editor.Apply(keys::kBackspace), Action::kIgnored);
  editor.Apply('a');
  editor.Apply('b');
  EXPECT_EQ(editor.Apply(keys::kBackspace), Action::kErased);
  editor.Apply('c');
  EXPECT_EQ(editor.Take(), "ac");
  EXPECT_EQ(editor.Text(), "");
}

// A refused key leaves the text as it was: one Backspace brings 126 characters down to 125, which
// gives room for 'y'.
TEST(LineEditorTest, KeepsAtMost126Keys) {
  LineEditor editor;
  for (int i = 0; i < 126; ++i) ASSERT_EQ(editor.Apply('x'), Action::kStored);
  EXPECT_EQ(editor.Apply('y'), Action::kIgnored);
  EXPECT_EQ(editor.Apply(keys::kBackspace), Action::kErased);
  EXPECT_EQ(editor.Apply('y'), Action::kStored);
  EXPECT_EQ(editor.Text(), std::string(125, 'x') + "y");
}

}  // namespace
}  // namespace korvadel
