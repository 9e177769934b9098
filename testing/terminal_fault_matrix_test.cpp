// The same faults as the stream's fault matrix, at every prompt of every program, full screen in
// a real terminal: the run ends as the console says and the terminal is left exactly as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "cp1252.h"
#include "key_labels.h"
#include "program_prompts.h"
#include "program_runner.h"
#include "terminal_restored.h"
#include "tmux_pane.h"

namespace korvadel {
namespace {

// The rows the stream shows while the program waits at the prompt, without their trailing blanks:
// the terminal shows the same rows.
std::vector<std::string> RowsAtPrompt(const Prompt& prompt) {
  std::vector<std::string> rows = Rows(RunProgram(prompt.path, prompt.reach).out);
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  std::erase(rows, "");
  return rows;
}

// Whether the terminal shows the program's screen alone: its rows that are not blank are the last
// of the stream's `rows`.
bool ShowsOnly(std::vector<std::string> screen, const std::vector<std::string>& rows) {
  std::erase(screen, "");
  return screen.size() <= rows.size() && std::equal(screen.rbegin(), screen.rend(), rows.rbegin());
}

// The hint how to close, as the terminal shows it.
std::string CloseHint() {
  std::string hint;
  for (const char32_t c : KeyHint(false)) {
    char bytes[kMaxUtf8Length];
    hint.append(bytes, EncodeUtf8(c, bytes));
  }
  return hint;
}

std::vector<Fault> AllFaults() {
  std::vector<Fault> faults = kEveryFault;
  faults.insert(faults.end(), kTerminalFaults.begin(), kTerminalFaults.end());
  return faults;
}

class TerminalFaultMatrixTest : public ::testing::TestWithParam<std::tuple<Prompt, Fault>> {};

TEST_P(TerminalFaultMatrixTest, LeavesTheTerminalAsItWas) {
  const auto& [prompt, fault] = GetParam();
  const std::vector<std::string> rows = RowsAtPrompt(prompt);
  TmuxPane pane({.program = prompt.path,
                 .jobControl = fault == Fault::kStopFromOutside,
                 .keysFromOtherPane = fault == Fault::kKeysFromAnotherTerminal});
  // Keys typed before the program has the terminal would be the shell's to echo.
  ASSERT_TRUE(pane.WaitForText(rows.front()));
  pane.Type(prompt.reach);
  ASSERT_TRUE(pane.WaitForText(rows.back()));

  int exitCode = 255;
  switch (fault) {
    case Fault::kEndOfInput:
      pane.HangUp();
      EXPECT_EQ(pane.WaitForExit(), 255);
      return;  // no terminal is left to look at
    case Fault::kBreakKey:
      pane.Press({"C-c", "M-F4"});
      break;
    case Fault::kSigint:
      ASSERT_TRUE(pane.Signal(SIGINT));
      pane.Press({"M-F4"});
      break;
    case Fault::kSighup:
      ASSERT_TRUE(pane.Signal(SIGHUP));
      break;
    case Fault::kSigterm:
      ASSERT_TRUE(pane.Signal(SIGTERM));
      break;
    case Fault::kLongLine:
    case Fault::kHugePaste:
      // 16 MB pasted are typed as far as the line holds; its end is found and Enter is a key.
      if (fault == Fault::kHugePaste) {
        pane.Paste(std::string(16 << 20, '7'));
        pane.Press({"Enter"});
      } else {
        pane.Type(std::string(10000, '7') + "\n");
      }
      if (prompt.answer.number) {
        ASSERT_TRUE(pane.WaitForText("Runtime error 106 at " + prompt.answer.errorAt + "."));
        pane.Press({"Enter"});
        exitCode = 106;
      } else {
        pane.Type(prompt.rest);
        exitCode = 0;
      }
      break;
    case Fault::kUnendedPaste:  // given up when the terminal falls quiet: keys are keys again
      pane.SendBytes("\x1b[200~pasted");
      ASSERT_TRUE(pane.WaitForScreen([](const std::vector<std::string>& screen) {
        return std::any_of(screen.begin(), screen.end(),
                           [](const std::string& row) { return row.ends_with("pasted"); });
      }));
      pane.Press({"C-c", "C-q"});
      break;
    case Fault::kRealTimeSignal:
      ASSERT_TRUE(pane.Signal(SIGRTMAX));
      EXPECT_EQ(pane.WaitForExit(), 128 + SIGRTMAX);
      ExpectTerminalRestored(pane, 1);  // the shell's own line about the signal
      return;
    case Fault::kStopFromOutside: {
      // The program never sees the stop, and the shell takes the terminal as its own meanwhile.
      // At fg the program has it again: its modes (XON/XOFF off for Ctrl+Q, no echo), its title,
      // its screen drawn anew over the shell's lines.
      const std::string title = pane.Title();
      const std::string modes = pane.Modes();
      ASSERT_TRUE(pane.Signal(SIGSTOP));
      ASSERT_TRUE(pane.WaitForStop());
      ASSERT_TRUE(pane.WaitForText(TmuxPane::kLineWhileStopped));
      ASSERT_EQ(pane.Modes(), pane.ModesBefore());
      pane.Foreground();
      EXPECT_TRUE(pane.WaitForScreen(
          [&](const std::vector<std::string>& now) { return ShowsOnly(now, rows); }));
      EXPECT_TRUE(pane.WaitForTitle(title));
      EXPECT_EQ(pane.Modes(), modes);
      pane.Press({"C-q"});
      break;
    }
    case Fault::kKeysFromAnotherTerminal:
      pane.Press({"C-q"});  // on the keys' terminal, which is raw: no XON
      break;
    case Fault::kBreakWithoutHintRow: {
      // An 80 x 25 terminal has no row under the screen: the hint how to close stands over its
      // last row for a while, and then the row is back.
      const std::vector<std::string> screen = pane.Screen();
      ASSERT_EQ(screen.size(), 25u);
      std::vector<std::string> hinted = screen;
      hinted.back() = CloseHint();
      pane.Press({"C-c"});
      EXPECT_TRUE(
          pane.WaitForScreen([&](const std::vector<std::string>& now) { return now == hinted; }));
      EXPECT_TRUE(
          pane.WaitForScreen([&](const std::vector<std::string>& now) { return now == screen; }));
      pane.Press({"C-q"});
      break;
    }
    case Fault::kNotUtf8:
      pane.SendBytes("\xFF\xFE");
      pane.Type(prompt.answer.text + prompt.rest);
      exitCode = 0;
      break;
  }
  EXPECT_EQ(pane.WaitForExit(), exitCode);
  ExpectTerminalRestored(pane);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPromptAndFault, TerminalFaultMatrixTest,
    ::testing::Combine(::testing::ValuesIn(EveryPrompt()), ::testing::ValuesIn(AllFaults())),
    PromptAndFaultName<::testing::TestParamInfo<TerminalFaultMatrixTest::ParamType>>);

}  // namespace
}  // namespace korvadel
