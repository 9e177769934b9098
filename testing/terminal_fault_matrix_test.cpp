// The same faults as the stream's fault matrix, at every prompt of every program, full screen in
// a real terminal: the run ends as the console says and the terminal is left exactly as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <tuple>
#include <vector>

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

class TerminalFaultMatrixTest : public ::testing::TestWithParam<std::tuple<Prompt, Fault>> {};

TEST_P(TerminalFaultMatrixTest, LeavesTheTerminalAsItWas) {
  const auto& [prompt, fault] = GetParam();
  const std::vector<std::string> rows = RowsAtPrompt(prompt);
  TmuxPane pane({.program = prompt.path});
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
      pane.Type(std::string(10000, '7') + "\n");
      if (prompt.answer.number) {
        ASSERT_TRUE(pane.WaitForText("Runtime error 106 at "));
        pane.Press({"Enter"});
        exitCode = 106;
      } else {
        pane.Type(prompt.rest);
        exitCode = 0;
      }
      break;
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
    ::testing::Combine(::testing::ValuesIn(EveryPrompt()), ::testing::ValuesIn(kEveryFault)),
    PromptAndFaultName<::testing::TestParamInfo<TerminalFaultMatrixTest::ParamType>>);

}  // namespace
}  // namespace korvadel
