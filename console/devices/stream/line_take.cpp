#include "line_take.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "console_input.h"

namespace korvadel {

namespace {
constexpr unsigned char kDelete = 0x7F;

bool IsControl(unsigned char byte) { return byte < ' ' || byte == kDelete; }

// The first control byte at or after `next`, or `end`: 64 bytes a step, as wide as the machine's
// vectors go, since a refused line is mostly text.
const char* FindControl(const char* next, const char* end) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  using Found = std::int8_t __attribute__((vector_size(16)));
  constexpr std::size_t kStep = 4 * sizeof(Bytes);
  for (; static_cast<std::size_t>(end - next) >= kStep; next += kStep) {
    Found any = {};
    for (std::size_t part = 0; part < kStep; part += sizeof(Bytes)) {
      Bytes bytes;
      std::memcpy(&bytes, next + part, sizeof bytes);
      any |= (bytes < ' ') | (bytes == kDelete);
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &any, sizeof halves);
    if ((halves[0] | halves[1]) != 0) break;
  }
  while (next < end && !IsControl(static_cast<unsigned char>(*next))) ++next;
  return next;
}

// Where the first byte of `stops` (control characters) stands in `bytes`, or its size.
std::size_t FirstOf(std::string_view bytes, std::u32string_view stops) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  for (const char* next = begin;; ++next) {
    next = FindControl(next, end);
    if (next == end || stops.find(static_cast<unsigned char>(*next)) != std::u32string_view::npos) {
      return static_cast<std::size_t>(next - begin);
    }
  }
}

// The start of a UTF-8 sequence that `bytes` ends inside of, or its size.
std::size_t UnfinishedSequenceStart(std::string_view bytes) {
  std::size_t continuations = 0;
  for (std::size_t at = bytes.size(); at > 0 && continuations < 4; --at) {
    const auto byte = static_cast<unsigned char>(bytes[at - 1]);
    if ((byte & 0xC0) == 0x80) {
      ++continuations;
      continue;
    }
    const std::size_t length = (byte & 0xE0) == 0xC0   ? 2
                               : (byte & 0xF0) == 0xE0 ? 3
                               : (byte & 0xF8) == 0xF0 ? 4
                                                       : 1;
    return continuations + 1 < length ? at - 1 : bytes.size();
  }
  return bytes.size();
}
}  // namespace

std::size_t KeysTheConsoleTakes(std::string_view waiting) {
  constexpr char32_t kStops[] = {'\r', '\n', keys::kCtrlC};
  const std::size_t end = FirstOf(waiting, std::u32string_view(kStops, std::size(kStops)));
  if (end == waiting.size()) return end;
  const bool crLf = waiting[end] == '\r' && end + 1 < waiting.size() && waiting[end + 1] == '\n';
  return end + (crLf ? 2 : 1);
}

std::size_t BytesBeforeStop(std::string_view waiting, std::u32string_view stops) {
  const std::size_t stop = FirstOf(waiting, stops);
  return stop < waiting.size() ? stop : UnfinishedSequenceStart(waiting);
}

}  // namespace korvadel
