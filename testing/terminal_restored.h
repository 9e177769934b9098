#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tmux_pane.h"

namespace korvadel {

// After the program the terminal is as it was: the shell's screen with its line before the
// program, then the rows the program left, what the shell said of the program's end, and the
// shell's line after it; the shell's title and the same modes, of the keys' terminal too.
inline void ExpectTerminalRestored(const TmuxPane& pane, std::size_t shellNoteRows = 0) {
  const std::vector<std::string> history = pane.History();
  const auto after = std::find(history.begin(), history.end(), TmuxPane::kLineAfter);
  ASSERT_NE(after, history.end());
  ASSERT_GE(after - history.begin(), static_cast<std::ptrdiff_t>(1 + shellNoteRows));
  EXPECT_EQ(history.front(), TmuxPane::kLineBefore);
  EXPECT_EQ(pane.Title(), TmuxPane::kShellTitle);
  EXPECT_FALSE(pane.ModesBefore().empty());
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  EXPECT_EQ(pane.KeysModesAfter(), pane.KeysModesBefore());
}

// The rows the program left on the normal screen when it ended, between the shell's lines.
inline std::vector<std::string> RowsLeft(const TmuxPane& pane) {
  const std::vector<std::string> history = pane.History();
  const auto after = std::find(history.begin(), history.end(), TmuxPane::kLineAfter);
  if (history.empty() || after == history.end()) return {};
  return {history.begin() + 1, after};
}

}  // namespace korvadel
