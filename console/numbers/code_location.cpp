#include "code_location.h"

#include <string_view>

namespace korvadel {

std::uint16_t CodeLocation::Segment() const {
  // The file's base name only, so the location does not depend on where the tree was built.
  std::string_view name(file);
  if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return static_cast<std::uint16_t>(hash ^ (hash >> 16));
}

}  // namespace korvadel
