// A run-time error names its source file by a 16-bit hash of the file's base name, so no two
// source files of the tree may share a base name or a hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ios>
#include <map>
#include <string>
#include <vector>

#include "code_location.h"

namespace korvadel {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SourceFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& path = it->path();
    if (it->is_directory()) {
      // Hidden folders and build trees hold none of the sources.
      if (path.filename().string().starts_with('.') || fs::exists(path / "CMakeCache.txt")) {
        it.disable_recursion_pending();
      }
    } else if (path.extension() == ".cpp" || path.extension() == ".h") {
      files.push_back(path);
    }
  }
  return files;
}

TEST(SourceSegmentsTest, EverySourceFileHasABaseNameAndASegmentOfItsOwn) {
  std::map<std::string, fs::path> byName;
  std::map<std::uint16_t, fs::path> bySegment;
  for (const fs::path& path : SourceFiles(SOURCE_DIR)) {
    const auto [named, newName] = byName.emplace(path.filename().string(), path);
    EXPECT_TRUE(newName) << path << " and " << named->second << " share a base name";
    const std::string file = path.string();
    const std::uint16_t segment = CodeLocation{file.c_str(), 1}.Segment();
    const auto [held, newSegment] = bySegment.emplace(segment, path);
    EXPECT_TRUE(newSegment || !newName)
        << path << " and " << held->second << " share the segment " << std::hex << segment;
  }
  // The walk found the tree: this file is among the sources.
  EXPECT_EQ(byName.count("source_segments_test.cpp"), 1u);
}

}  // namespace
}  // namespace korvadel
