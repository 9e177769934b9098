#include "pasted_text.h"

#include "cp1252.h"
#include "type_ahead.h"
#include "utf8_decoder.h"

namespace korvadel {

// Enough bytes for as many characters as the type-ahead holds, each of the longest UTF-8.
const std::size_t kPasteKeptBytes = TypeAhead::kCapacity * kMaxUtf8Length;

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

std::vector<ConsoleInput> BoundedPastedInputs(std::string_view utf8) {
  std::vector<ConsoleInput> pasted = PastedInputs(utf8.substr(0, kPasteKeptBytes));
  if (pasted.size() > TypeAhead::kCapacity) pasted.resize(TypeAhead::kCapacity);
  return pasted;
}

}  // namespace korvadel
