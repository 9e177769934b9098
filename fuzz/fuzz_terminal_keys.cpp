// Any bytes from a terminal: at most one input a byte, keys are codes the console knows, mouse
// cells are never negative, and after a pause the decoder takes a plain key as itself again.
// Read in pieces of any size, a paste's text a run at a time, they give the same inputs as fed
// a byte at a time.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "input_policy.h"
#include "terminal_key_decoder.h"

using korvadel::TerminalInput;
using korvadel::TerminalKeyDecoder;

namespace {
bool Same(const TerminalInput& a, const TerminalInput& b) {
  return a.kind == b.kind && a.input.kind == b.input.kind &&
         a.input.character == b.input.character && a.input.key == b.input.key &&
         a.input.chord == b.input.chord && a.row == b.row && a.column == b.column &&
         a.text == b.text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The last byte gives the size of the reads too.
  const std::size_t readSize = size == 0 ? 1 : data[size - 1] % 64 + 1;
  TerminalKeyDecoder decoder;
  std::vector<TerminalInput> inputs;
  for (const char byte : bytes) {
    const auto input = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!input) continue;
    inputs.push_back(*input);
    if (input->kind == TerminalInput::Kind::kInput &&
        input->input.kind == korvadel::ConsoleInput::Kind::kCharacter &&
        korvadel::KeyFromCharacter(input->input.character) == 0x7F) {
      std::abort();
    }
    if (input->row < 0 || input->column < 0) std::abort();
  }
  if (inputs.size() > bytes.size()) std::abort();

  TerminalKeyDecoder inReads;
  std::size_t taken = 0;
  for (std::size_t start = 0; start < bytes.size(); start += readSize) {
    const std::string_view read = bytes.substr(start, readSize);
    std::size_t next = 0;
    while (next < read.size()) {
      const auto input = inReads.FeedFrom(read, next);
      if (!input) continue;
      if (taken == inputs.size() || !Same(*input, inputs[taken++])) std::abort();
    }
  }
  if (taken != inputs.size() || decoder.Pasting() != inReads.Pasting() ||
      decoder.Pending() != inReads.Pending()) {
    std::abort();
  }
  const auto lastOfBytes = decoder.Idle();
  const auto lastOfReads = inReads.Idle();
  if (lastOfBytes.has_value() != lastOfReads.has_value() ||
      (lastOfBytes && !Same(*lastOfBytes, *lastOfReads))) {
    std::abort();
  }

  const auto plain = decoder.Feed('a');
  if (!plain || plain->kind != TerminalInput::Kind::kInput ||
      plain->input.kind != korvadel::ConsoleInput::Kind::kCharacter ||
      plain->input.character != 'a') {
    std::abort();
  }
  return 0;
}
