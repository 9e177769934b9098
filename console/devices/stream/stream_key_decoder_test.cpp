#include "stream_key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_policy.h"

namespace korvadel {
namespace {

// The console keys the bytes make, through the console's one character-to-key function.
std::string Keys(const std::string& bytes) {
  StreamKeyDecoder decoder;
  std::string keys;
  for (const char b : bytes) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(b));
    if (!character) continue;
    if (const auto key = KeyFromCharacter(*character)) keys.push_back(char(*key));
  }
  return keys;
}

TEST(StreamKeyDecoderTest, TurnsBytesIntoKeys) {
  struct Case {
    std::string bytes;
    std::string keys;
  };
  const std::vector<Case> cases = {
      {"12\n", "12\r"},
      {"12\r\n3\r", "12\r3\r"},  // CR LF is one Enter
      {"\r\r\n\n", "\r\r\r"},    // CR, CR LF, LF
      {"\n\r", "\r\r"},          // LF CR is two
      {"a\x08\x7F", "a\b\b"},
      {"\x03", "\x03"},
      {"\x1a\t", "\x1a\t"},  // passed on for the line editor to ignore
      {"\xC2\xAE\xC2\xB1", "\xAE\xB1"},
      {"\xE2\x82\xAC", "\x80"},
      {"\xE4\xB8\xAD\xC2\x85x", "x"},  // no Windows-1252 code: dropped
      {"\xFF\xC3(", "("},
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(c.bytes), c.keys) << c.bytes;
}

}  // namespace
}  // namespace korvadel
