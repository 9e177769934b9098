#include "pasted_text.h"

#include "utf8_decoder.h"

namespace korvadel {

std::vector<ConsoleInput> PastedInputs(std::string_view utf8) {
  std::vector<ConsoleInput> inputs;
  Utf8Decoder decoder;
  bool afterCr = false;
  for (const char byte : utf8) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character) continue;
    // The LF of a CR LF: the CR was its Enter.
    const bool folded = afterCr && *character == '\n';
    afterCr = *character == '\r';
    if (!folded) inputs.push_back(ConsoleInput::Pasted(*character));
  }
  return inputs;
}

}  // namespace korvadel
