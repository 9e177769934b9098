#pragma once

// The prompts of every program and the faults thrown at them, shared by the fault matrices of the
// stream and the terminal.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "every_program.h"

namespace korvadel {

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
  for (const ProgramFacts* program : kEveryProgram) {
    const std::vector<Answer>& answers = program->answers;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      Prompt prompt{std::string(program->name) + "_prompt" + std::to_string(i + 1), program->path,
                    "", answers[i], ""};
      for (std::size_t j = 0; j < answers.size(); ++j) {
        (j < i ? prompt.reach : prompt.rest) += j == i ? "" : answers[j].text;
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
