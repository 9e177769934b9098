// Every program, at every prompt, under every fault a user or the system can throw at it through
// the stream: the run ends as the console says, nothing is written after the fault, and standard
// error holds nothing or the one error line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "program_prompts.h"
#include "program_runner.h"

namespace korvadel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class FaultMatrixTest : public ::testing::TestWithParam<std::tuple<Prompt, Fault>> {
 protected:
  const Prompt& prompt() const { return std::get<0>(GetParam()); }
  // What the program has written while it waits at the prompt.
  ProgramResult AtPrompt() const { return RunProgram(prompt().path, prompt().reach); }
};

TEST_P(FaultMatrixTest, EndsAsTheConsoleSays) {
  const Prompt& p = prompt();
  const ProgramResult waiting = AtPrompt();
  const std::string& atPrompt = waiting.out;
  const std::string& errAtPrompt = waiting.err;  // clockset's test build reports set calls there
  switch (std::get<1>(GetParam())) {
    case Fault::kEndOfInput: {
      EXPECT_EQ(waiting.exitCode, 255);
      // Before the exit prompt nothing has failed and clockset has set nothing.
      if (!p.rest.empty()) {
        EXPECT_EQ(errAtPrompt, "");
      }
      EXPECT_THAT(errAtPrompt, Not(HasSubstr("Runtime error")));
      break;
    }
    case Fault::kBreakKey: {
      const ProgramResult result = RunProgram(p.path, p.reach + "\x03" + p.answer.text + p.rest);
      EXPECT_EQ(result.out, atPrompt);
      EXPECT_EQ(result.err, errAtPrompt);
      EXPECT_EQ(result.exitCode, 255);
      break;
    }
    case Fault::kSigint:
    case Fault::kSighup:
    case Fault::kSigterm: {
      const Fault fault = std::get<1>(GetParam());
      RunningProgram program(p.path);
      program.Send(p.reach);
      ASSERT_TRUE(program.WaitForOutput(atPrompt));
      program.Signal(fault == Fault::kSigint ? SIGINT : fault == Fault::kSighup ? SIGHUP : SIGTERM);
      if (fault == Fault::kSigint) program.Send(p.answer.text + p.rest);  // read, not answered
      const ProgramResult result = program.Finish();
      EXPECT_EQ(result.out, atPrompt);
      EXPECT_EQ(result.err, errAtPrompt);
      EXPECT_EQ(result.exitCode, 255);
      break;
    }
    case Fault::kLongLine: {
      const ProgramResult result =
          RunProgram(p.path, p.reach + std::string(10000, '7') + "\n" + p.rest);
      ASSERT_EQ(result.out.substr(0, atPrompt.size()), atPrompt);
      std::string echo = result.out.substr(atPrompt.size());
      std::erase(echo, '\n');
      EXPECT_EQ(std::min(echo.find_first_not_of('7'), echo.size()), 126u)
          << "the line keeps 126 keys";
      if (p.answer.number) {
        EXPECT_EQ(result.exitCode, 106);
        EXPECT_EQ(result.err.substr(errAtPrompt.size()),
                  "Runtime error 106 at " + p.answer.errorAt + ".\n");
      } else {
        EXPECT_EQ(result.err.substr(0, errAtPrompt.size()), errAtPrompt);
      }
      break;
    }
    case Fault::kHugePaste:  // not instantiated: a stream has no paste
    case Fault::kUnendedPaste:
    case Fault::kRealTimeSignal:
    case Fault::kStopFromOutside:
    case Fault::kKeysFromAnotherTerminal:
    case Fault::kBreakWithoutHintRow:
      FAIL() << "a terminal's fault";
    case Fault::kNotUtf8: {
      const std::string& good = p.answer.text;
      const std::string answer = "\xFF\xFE" + good.substr(0, good.size() - 1) + "\xC3\n";
      const ProgramResult result = RunProgram(p.path, p.reach + answer + p.rest);
      const ProgramResult expected = RunProgram(p.path, p.reach + good + p.rest);
      EXPECT_EQ(result.out, expected.out);
      EXPECT_EQ(result.err, expected.err);
      EXPECT_EQ(result.exitCode, 0);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPromptAndFault, FaultMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(EveryPrompt()),
                                            ::testing::ValuesIn(kEveryFault)),
                         PromptAndFaultName<::testing::TestParamInfo<FaultMatrixTest::ParamType>>);

}  // namespace
}  // namespace korvadel
