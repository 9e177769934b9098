/*
 * Measures one take of waiting keys by searching for the first byte that ends it.
 */
#include "line_take.h"

#include "console_input.h"

namespace korvadel {

std::size_t KeysTheConsoleTakes(std::string_view waiting) {
  constexpr char kStops[] = {'\r', '\n', static_cast<char>(keys::kCtrlC)};
  const std::size_t end = waiting.find_first_of(std::string_view(kStops, sizeof kStops));
  if (end == std::string_view::npos) return waiting.size();
  // In "12\r\n30" end is 2, giving 4; "12\r" gives 3.
  const bool crLf = waiting[end] == '\r' && end + 1 < waiting.size() && waiting[end + 1] == '\n';
  return end + (crLf ? 2 : 1);
}

}  // namespace korvadel
