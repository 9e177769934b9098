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

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

struct Answer {
  std::string text;
  bool number;  // a line of 10,000 digits is then too large to read
};

// A whole good run of each program; clockset is its test build, whose clock is fake.
struct Program {
  const char* name;
  std::string path;
  std::vector<Answer> answers;
};

const std::vector<Program> kPrograms = {
    {"reckon", RECKON_PATH, {{"A\n", false}, {"5\n", true}, {"5\n", true}, {"\n", false}}},
    {"thermo", THERMO_PATH, {{"5\n", true}, {"\n", false}}},
    {"clockset",
     CLOCKSET_PATH,
     {{"y\n", false},
      {"1\n", true},
      {"2\n", true},
      {"3\n", true},
      {"2020\n", true},
      {"1\n", true},
      {"1\n", true},
      {"\n", false}}},
    {"omenday", OMENDAY_PATH, {{"\n", false}}},
};

// One prompt of one program: the answers before it, its own, and the ones after it.
struct Prompt {
  std::string name;
  std::string path;
  std::string reach;
  Answer answer;
  std::string rest;
};

std::vector<Prompt> EveryPrompt() {
  std::vector<Prompt> prompts;
  for (const Program& program : kPrograms) {
    for (std::size_t i = 0; i < program.answers.size(); ++i) {
      Prompt prompt{std::string(program.name) + "_prompt" + std::to_string(i + 1), program.path, "",
                    program.answers[i], ""};
      for (std::size_t j = 0; j < program.answers.size(); ++j) {
        (j < i ? prompt.reach : prompt.rest) += j == i ? "" : program.answers[j].text;
      }
      prompts.push_back(prompt);
    }
  }
  return prompts;
}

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

void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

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
        EXPECT_THAT(result.err.substr(errAtPrompt.size()),
                    MatchesRegex("Runtime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
      } else {
        EXPECT_EQ(result.err.substr(0, errAtPrompt.size()), errAtPrompt);
      }
      break;
    }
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
