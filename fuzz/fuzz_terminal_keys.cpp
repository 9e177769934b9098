// Any bytes from a terminal: at most one input a byte, keys are codes the console knows, mouse
// cells are never negative, and after a pause the decoder takes a plain key as itself again.
#include <cstdint>
#include <cstdlib>

#include "input_policy.h"
#include "terminal_key_decoder.h"

using korvadel::TerminalInput;
using korvadel::TerminalKeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TerminalKeyDecoder decoder;
  std::size_t inputs = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto input = decoder.Feed(data[i]);
    if (!input) continue;
    ++inputs;
    if (input->kind == TerminalInput::Kind::kInput &&
        input->input.kind == korvadel::ConsoleInput::Kind::kCharacter &&
        korvadel::KeyFromCharacter(input->input.character) == 0x7F) {
      std::abort();
    }
    if (input->row < 0 || input->column < 0) std::abort();
  }
  if (inputs > size) std::abort();
  decoder.Idle();
  const auto plain = decoder.Feed('a');
  if (!plain || plain->kind != TerminalInput::Kind::kInput ||
      plain->input.kind != korvadel::ConsoleInput::Kind::kCharacter ||
      plain->input.character != 'a') {
    std::abort();
  }
  return 0;
}
