// Any bytes on standard input: at most one key a byte, every key a Windows-1252 code the console
// knows what to do with, and the printable keys come back unchanged through UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cp1252.h"
#include "input_policy.h"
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
  return 0;
}
