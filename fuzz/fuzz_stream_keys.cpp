// Any bytes on standard input: at most one key a byte, every key a Windows-1252 code the console
// knows what to do with, and the printable keys come back unchanged through UTF-8. Read in blocks
// whose size the first byte gives, the lines typed are the same when a full line drops what it
// refuses a block at a time as when every key goes through the line editor.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "input_policy.h"
#include "line_editor.h"
#include "line_take.h"
#include "stream_key_decoder.h"

using korvadel::StreamKeyDecoder;

namespace {
std::string Decode(const std::uint8_t* data, std::size_t size) {
  StreamKeyDecoder decoder;
  std::string keys;
  for (std::size_t i = 0; i < size; ++i) {
    const auto character = decoder.Feed(data[i]);
    if (!character) continue;
    if (const auto key = korvadel::KeyFromCharacter(*character)) {
      keys.push_back(static_cast<char>(*key));
    }
  }
  return keys;
}

// The lines typed, each with its Enter, up to a break, and the line still being typed.
std::string Typed(std::string_view bytes, std::size_t blockSize, bool dropRefused) {
  using korvadel::InputMeaning;
  using korvadel::LineEditor;
  constexpr std::u32string_view kStops(std::begin(korvadel::kFullLineStops),
                                       std::size(korvadel::kFullLineStops));
  StreamKeyDecoder decoder;
  LineEditor line;
  std::string typed;
  for (std::size_t next = 0; next < bytes.size();) {
    if (dropRefused && line.Room() == 0 && decoder.AtCharacterStart()) {
      const std::size_t blockEnd = (next / blockSize + 1) * blockSize;
      next += korvadel::BytesBeforeStop(bytes.substr(next, blockEnd - next), kStops);
      if (next == bytes.size()) break;
    }
    const auto character = decoder.Feed(static_cast<std::uint8_t>(bytes[next++]));
    if (!character) continue;
    const InputMeaning meaning = korvadel::MeaningOf(korvadel::ConsoleInput::Character(*character));
    if (meaning.action == InputMeaning::Action::kBreak) return typed + line.Text() + "<break>";
    if (meaning.action != InputMeaning::Action::kTypeKey) continue;
    if (line.Apply(meaning.key) == LineEditor::Action::kEntered) typed += line.Take() + "\n";
  }
  return typed + line.Text();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string keys = Decode(data, size);
  if (keys.size() > size) std::abort();
  std::string printable;
  for (const char c : keys) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 0x7F) std::abort();  // Delete is always Backspace
    if (code >= ' ') printable.push_back(c);
  }
  const std::string utf8 = korvadel::Utf8FromCp1252(printable);
  if (Decode(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()) != printable) {
    std::abort();
  }
  if (size > 0) {
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t blockSize = data[0] + 1;
    if (Typed(bytes, blockSize, true) != Typed(bytes, blockSize, false)) std::abort();
  }
  return 0;
}
