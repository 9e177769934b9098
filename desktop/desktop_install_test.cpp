// `cmake --install` into a fresh prefix: the programs, the window plugin beside them, a desktop
// launcher and a man page for each program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_runner.h"

namespace korvadel {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// The value of `key` in a desktop entry, or "" when it has none.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

class DesktopInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunProgram(CMAKE_COMMAND, "", {"--install", BUILD_DIR, "--prefix", prefix_}).exitCode,
              0);
  }
  void TearDown() override { fs::remove_all(prefix_); }

  const fs::path prefix_ =
      fs::temp_directory_path() / ("korvadel-install-" + std::to_string(getpid()));
};

TEST_F(DesktopInstallTest, EachInstalledProgramHasALauncherThatOpensItsWindow) {
  for (const std::string program : {"reckon", "thermo", "clockset", "omenday"}) {
    const fs::path binary = prefix_ / "bin" / program;
    const fs::path entryPath = prefix_ / "share/applications" / (program + ".desktop");
    ASSERT_TRUE(fs::exists(binary)) << program;
    ASSERT_TRUE(fs::exists(entryPath)) << program;
    EXPECT_TRUE(fs::exists(prefix_ / "share/man/man1" / (program + ".1.gz"))) << program;
    const std::string entry = Contents(entryPath);
    std::string exec = "\"";
    exec.append(binary.string()).append("\" --window");
    EXPECT_EQ(EntryValue(entry, "Exec"), exec);
    EXPECT_NE(EntryValue(entry, "Name"), "") << program;
    EXPECT_NE(EntryValue(entry, "Comment"), "") << program;
    EXPECT_NE(EntryValue(entry, "Categories"), "") << program;
    EXPECT_TRUE(fs::exists(EntryValue(entry, "Icon"))) << entry;
    const ProgramResult valid = RunProgram(DESKTOP_FILE_VALIDATE, "", {entryPath.string()});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "") << program;
  }
}

TEST_F(DesktopInstallTest, TheInstalledProgramFindsTheWindowPluginBesideIt) {
  EXPECT_TRUE(fs::exists(prefix_ / "lib/korvadel" / WINDOW_PLUGIN_FILE));
  // A display that is not there: the plugin is found and loaded, and it says so.
  setenv("DISPLAY", ":7391", 1);
  const ProgramResult result = RunProgram((prefix_ / "bin/reckon").string(), "", {"--window"});
  unsetenv("DISPLAY");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("cannot open the display :7391"));
}

// A prefix with a blank, a dollar, a quote and a percent sign still gives an Exec line that runs
// the program, quoted and escaped as desktop entries say; and each launcher's names are its own.
TEST(DesktopLauncherTest, ExecQuotesAnyPrefixAndEachLauncherHasItsOwnNames) {
  const fs::path prefix =
      fs::temp_directory_path() / ("korvadel install $HOME \"50%\" " + std::to_string(getpid()));
  ASSERT_EQ(RunProgram(CMAKE_COMMAND, "", {"--install", BUILD_DIR, "--prefix", prefix}).exitCode,
            0);
  std::string escaped;
  for (const char c : prefix.string()) {
    if (c == '$' || c == '"') escaped += "\\\\";  // a backslash in the quotes, doubled
    escaped += c == '%' ? std::string("%%") : std::string(1, c);
  }
  std::vector<std::string> names;
  for (const std::string program : {"reckon", "thermo", "clockset", "omenday"}) {
    const fs::path entryPath = prefix / "share/applications" / (program + ".desktop");
    const std::string entry = Contents(entryPath);
    EXPECT_EQ(EntryValue(entry, "Exec"), "\"" + escaped + "/bin/" + program + "\" --window");
    EXPECT_NE(EntryValue(entry, "GenericName"), "") << program;
    EXPECT_EQ(
        EntryValue(entry, "Icon"),
        (prefix / "share/icons/hicolor/scalable/apps" / ("korvadel-" + program + ".svg")).string());
    const ProgramResult valid = RunProgram(DESKTOP_FILE_VALIDATE, "", {entryPath.string()});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    names.push_back(EntryValue(entry, "Name"));
  }
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("Calculator")));
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace korvadel
