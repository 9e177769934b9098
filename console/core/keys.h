#pragma once

#include <cstdint>

namespace korvadel {

// Keys reach the console as Windows-1252 codes; these control codes mean something to it.
// Every other code below 32 is ignored by the line editor.
namespace keys {
constexpr std::uint8_t kCtrlC = 0x03;  // a break key
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kEnter = 0x0D;
}  // namespace keys

}  // namespace korvadel
