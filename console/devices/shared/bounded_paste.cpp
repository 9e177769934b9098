#include "bounded_paste.h"

#include "cp1252.h"
#include "pasted_text.h"
#include "type_ahead.h"

namespace korvadel {

// Enough bytes for as many characters as the type-ahead holds, each of the longest UTF-8.
const std::size_t kPasteKeptBytes = TypeAhead::kCapacity * kMaxUtf8Length;

std::vector<ConsoleInput> BoundedPastedInputs(std::string_view utf8) {
  std::vector<ConsoleInput> pasted = PastedInputs(utf8.substr(0, kPasteKeptBytes));
  if (pasted.size() > TypeAhead::kCapacity) pasted.resize(TypeAhead::kCapacity);
  return pasted;
}

}  // namespace korvadel
