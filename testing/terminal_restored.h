#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "tmux_pane.h"

namespace korvadel {

// After the program the terminal is as it was: the shell's screen with its line before the
// program and, after what the shell said of the program's end, the one after it; the shell's
// title and the same modes.
inline void ExpectTerminalRestored(const TmuxPane& pane, std::size_t shellNoteRows = 0) {
  const std::vector<std::string> screen = pane.Screen();
  ASSERT_GE(screen.size(), 2 + shellNoteRows);
  EXPECT_EQ(screen[0], TmuxPane::kLineBefore);
  EXPECT_EQ(screen[1 + shellNoteRows], TmuxPane::kLineAfter);
  EXPECT_EQ(pane.Title(), TmuxPane::kShellTitle);
  EXPECT_FALSE(pane.ModesBefore().empty());
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
}

}  // namespace korvadel
