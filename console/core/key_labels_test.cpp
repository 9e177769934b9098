#include "key_labels.h"

#include <gtest/gtest.h>

namespace korvadel {
namespace {

using Action = InputMeaning::Action;

// What a row says of one of its inputs: the whole meaning, but for the way a view key moves the
// view, which each key of a row of view keys does its own way; a row that has no action says only
// that its keys answer the error box.
bool RowSays(const KeyLabel& row, const InputMeaning& meaning) {
  if (row.meaning.action == Action::kNone) return meaning.answersBox == row.meaning.answersBox;
  InputMeaning asShown = meaning;
  if (row.meaning.action == Action::kMoveView) asShown.view = row.meaning.view;
  return asShown == row.meaning;
}

bool Names(const KeyLabel& row, const ConsoleInput& input) {
  for (const ConsoleInput& named : row.inputs) {
    if (named.kind == input.kind && named.key == input.key && named.chord == input.chord)
      return true;
  }
  return false;
}

TEST(KeyLabelsTest, EachRowSaysWhatTheTableDoesWithItsKeys) {
  for (const KeyLabel& row : KeyLabels()) {
    for (const ConsoleInput& input : row.inputs) {
      EXPECT_TRUE(RowSays(row, MeaningOf(input)))
          << "'" << row.keys << "' " << row.does << ": not what the table does with input kind "
          << static_cast<int>(input.kind) << ", character " << static_cast<int>(input.character);
    }
    EXPECT_TRUE(row.devices.window || row.devices.terminal || row.devices.stream) << row.keys;
  }
}

TEST(KeyLabelsTest, EveryKeyAndChordTheTableKnowsHasARow) {
  for (int key = 0; key <= static_cast<int>(NamedKey::kEnd); ++key) {
    const ConsoleInput input = ConsoleInput::Key(static_cast<NamedKey>(key));
    bool named = false;
    for (const KeyLabel& row : KeyLabels()) named = named || Names(row, input);
    EXPECT_TRUE(named) << "no row names the key " << key;
  }
  for (int chord = 0; chord <= static_cast<int>(Chord::kCtrlWheelDown); ++chord) {
    const ConsoleInput input = ConsoleInput::Of(static_cast<Chord>(chord));
    bool named = false;
    for (const KeyLabel& row : KeyLabels()) named = named || Names(row, input);
    EXPECT_TRUE(named) << "no row names the chord " << chord;
  }
}

TEST(KeyLabelsTest, TheTerminalHintNamesTheCloseKeyAndTheScrollKeys) {
  EXPECT_EQ(KeyHint(false), U"Ctrl+Q closes the window");
  EXPECT_EQ(KeyHint(true), U"Ctrl+Q closes \u00B7 arrows, PgUp/PgDn, wheel scroll");
}

}  // namespace
}  // namespace korvadel
