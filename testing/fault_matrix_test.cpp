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

#include "program_runner.h"

namespace korvadel {
namespace {

using ::testing::MatchesRegex;

struct Prompt {
  const char* name;
  std::string path;
  std::string reach;      // the input that leads to the prompt
  std::string answer;     // a good answer to it, for the runs that go on
  int exitAfterLongLine;  // 126 digits kept of 10,000: too large for a number
};

const std::vector<Prompt> kPrompts = {
    {"reckon_choice", RECKON_PATH, "", "A\n", 0},
    {"reckon_first_number", RECKON_PATH, "A\n", "5\n", 106},
    {"reckon_second_number", RECKON_PATH, "A\n5\n", "5\n", 106},
    {"reckon_exit_prompt", RECKON_PATH, "A\n5\n5\n", "\n", 0},
    {"thermo_temperature", THERMO_PATH, "", "5\n", 106},
    {"thermo_exit_prompt", THERMO_PATH, "5\n", "\n", 0},
};

void PrintTo(const Prompt& prompt, std::ostream* out) { *out << prompt.name; }

enum class Fault { kEndOfInput, kBreakKey, kSigint, kSighup, kSigterm, kLongLine, kNotUtf8 };

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kEndOfInput:
      return "end_of_input";
    case Fault::kBreakKey:
      return "break_key";
    case Fault::kSigint:
      return "sigint";
    case Fault::kSighup:
      return "sighup";
    case Fault::kSigterm:
      return "sigterm";
    case Fault::kLongLine:
      return "long_line";
    case Fault::kNotUtf8:
      return "not_utf8";
  }
  return "";
}

// Enough good answers to carry any program from any prompt to its end.
const std::string kRestOfARun = "5\n5\n5\n5\n5\n5\n5\n\n";

class FaultMatrixTest : public ::testing::TestWithParam<std::tuple<Prompt, Fault>> {
 protected:
  const Prompt& prompt() const { return std::get<0>(GetParam()); }
  // What the program shows while it waits at the prompt.
  std::string AtPrompt() const { return RunProgram(prompt().path, prompt().reach).out; }
};

TEST_P(FaultMatrixTest, EndsAsTheConsoleSays) {
  const Prompt& p = prompt();
  const std::string atPrompt = AtPrompt();
  switch (std::get<1>(GetParam())) {
    case Fault::kEndOfInput: {
      const ProgramResult result = RunProgram(p.path, p.reach);
      EXPECT_EQ(result.exitCode, 255);
      EXPECT_EQ(result.err, "");
      break;
    }
    case Fault::kBreakKey: {
      const ProgramResult result = RunProgram(p.path, p.reach + "\x03" + p.answer + kRestOfARun);
      EXPECT_EQ(result.out, atPrompt);
      EXPECT_EQ(result.err, "");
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
      if (fault == Fault::kSigint) program.Send(p.answer + kRestOfARun);  // read, not answered
      const ProgramResult result = program.Finish();
      EXPECT_EQ(result.out, atPrompt);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.exitCode, 255);
      break;
    }
    case Fault::kLongLine: {
      const ProgramResult result =
          RunProgram(p.path, p.reach + std::string(10000, '7') + "\n" + kRestOfARun);
      ASSERT_EQ(result.out.substr(0, atPrompt.size()), atPrompt);
      std::string echo = result.out.substr(atPrompt.size());
      std::erase(echo, '\n');
      EXPECT_EQ(std::min(echo.find_first_not_of('7'), echo.size()), 126u)
          << "the line keeps 126 keys";
      EXPECT_EQ(result.exitCode, p.exitAfterLongLine);
      if (result.exitCode == 106) {
        EXPECT_THAT(result.err, MatchesRegex("Runtime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
      } else {
        EXPECT_EQ(result.err, "");
      }
      break;
    }
    case Fault::kNotUtf8: {
      const std::string answer = "\xFF\xFE" + p.answer.substr(0, p.answer.size() - 1) + "\xC3\n";
      const ProgramResult result = RunProgram(p.path, p.reach + answer + kRestOfARun);
      EXPECT_EQ(result.out.substr(0, atPrompt.size() + p.answer.size()), atPrompt + p.answer);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.exitCode, 0);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPromptAndFault, FaultMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(kPrompts),
                                            ::testing::Values(Fault::kEndOfInput, Fault::kBreakKey,
                                                              Fault::kSigint, Fault::kSighup,
                                                              Fault::kSigterm, Fault::kLongLine,
                                                              Fault::kNotUtf8)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  FaultName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace korvadel
