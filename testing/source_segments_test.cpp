// A run-time error names its source file by a 16-bit hash of the file's base name, so no two
// source files of the tree may share a base name or a hash; and its statement by the number given
// there, so no two statements of a file may share one.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

std::string Contents(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The argument of every call of At in `text`: what follows "At(" up to the closing parenthesis.
std::vector<std::string> StatementNumbers(std::string_view text) {
  std::vector<std::string> numbers;
  for (auto at = text.find("At("); at != std::string_view::npos; at = text.find("At(", at + 1)) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '.' ||
        before == '>' || before == ':') {
      continue;  // another name, or a member
    }
    const auto open = at + 3;
    numbers.emplace_back(text.substr(open, text.find(')', open) - open));
  }
  return numbers;
}

TEST(SourceSegmentsTest, EveryStatementNumberIsWrittenOutAndOnlyOnceInItsFile) {
  // Four upper-case hex digits, as the error message shows them, so the source reads like it.
  const std::regex number("0x[0-9A-F]{4}");
  std::size_t numbered = 0;
  for (const fs::path& path : SourceFiles(SOURCE_DIR)) {
    // The one declares At, the other looks for it.
    if (path.filename() == "code_location.h" || path.filename() == "source_segments_test.cpp") {
      continue;
    }
    std::set<std::string> seen;
    for (const std::string& statement : StatementNumbers(Contents(path))) {
      ++numbered;
      EXPECT_TRUE(std::regex_match(statement, number))
          << path << ": At(" << statement << ") is not a number like 0x002A";
      EXPECT_TRUE(seen.insert(statement).second)
          << path << ": two statements are numbered " << statement;
    }
  }
  // The scan found the programs' statements.
  EXPECT_GT(numbered, 0u);
}

}  // namespace
}  // namespace korvadel
