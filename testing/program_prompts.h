#pragma once

// The prompts of every program and the faults thrown at them, shared by the fault matrices of the
// stream and the terminal. The including test defines RECKON_PATH, THERMO_PATH, CLOCKSET_PATH
// (the test build on the fake clock) and OMENDAY_PATH.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace korvadel {

struct Answer {
  std::string text;
  bool number;               // a line of 10,000 digits is then too large to read
  std::string errorAt = "";  // a number's: the address its run-time error 106 names
};

// A whole good run of each program; clockset is its test build, whose clock is fake.
struct Program {
  const char* name;
  std::string path;
  std::vector<Answer> answers;
};

inline const std::vector<Program> kPrograms = {
    {"reckon",
     RECKON_PATH,
     {{"A\n", false}, {"5\n", true, "DC1B:0051"}, {"5\n", true, "DC1B:0054"}, {"\n", false}}},
    {"thermo", THERMO_PATH, {{"5\n", true, "54E0:0011"}, {"\n", false}}},
    {"clockset",
     CLOCKSET_PATH,
     {{"y\n", false},
      {"1\n", true, "67C1:0046"},
      {"2\n", true, "67C1:0047"},
      {"3\n", true, "67C1:0048"},
      {"2020\n", true, "67C1:004E"},
      {"1\n", true, "67C1:004F"},
      {"1\n", true, "67C1:0050"},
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

inline std::vector<Prompt> EveryPrompt() {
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

inline void PrintTo(const Prompt& prompt, std::ostream* out) { *out << prompt.name; }

enum class Fault {
  kEndOfInput,
  kBreakKey,
  kSigint,
  kSighup,
  kSigterm,
  kLongLine,
  kNotUtf8,
  // A terminal's own: a paste far larger than any buffer, one whose end never comes, and a
  // real-time signal, whose default action ends the program; a stop from outside (SIGSTOP) and
  // fg, keys from another terminal than the one drawn on, and a break where the terminal has no
  // row under the screen for the hint how to close.
  kHugePaste,
  kUnendedPaste,
  kRealTimeSignal,
  kStopFromOutside,
  kKeysFromAnotherTerminal,
  kBreakWithoutHintRow,
};

inline const char* FaultName(Fault fault) {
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
    case Fault::kHugePaste:
      return "huge_paste";
    case Fault::kUnendedPaste:
      return "unended_paste";
    case Fault::kRealTimeSignal:
      return "real_time_signal";
    case Fault::kStopFromOutside:
      return "stop_from_outside";
    case Fault::kKeysFromAnotherTerminal:
      return "keys_from_another_terminal";
    case Fault::kBreakWithoutHintRow:
      return "break_without_hint_row";
  }
  return "";
}

inline void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

inline const std::vector<Fault> kEveryFault = {
    Fault::kEndOfInput, Fault::kBreakKey, Fault::kSigint, Fault::kSighup,
    Fault::kSigterm,    Fault::kLongLine, Fault::kNotUtf8};
inline const std::vector<Fault> kTerminalFaults = {Fault::kHugePaste,
                                                   Fault::kUnendedPaste,
                                                   Fault::kRealTimeSignal,
                                                   Fault::kStopFromOutside,
                                                   Fault::kKeysFromAnotherTerminal,
                                                   Fault::kBreakWithoutHintRow};

// A test name for a prompt and a fault.
template <typename ParamInfo>
std::string PromptAndFaultName(const ParamInfo& info) {
  return std::get<0>(info.param).name + "_" + FaultName(std::get<1>(info.param));
}

}  // namespace korvadel
