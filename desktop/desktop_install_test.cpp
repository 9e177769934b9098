// `cmake --install` into a fresh prefix: the programs, the window plugin beside them, and for each
// program a desktop launcher, its icon, its AppStream metadata and a man page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "every_program.h"
#include "program_runner.h"

namespace korvadel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Each program of the list and its desktop ID, spelled out here as the package names them.
const std::vector<std::pair<std::string, std::string>> kDesktopIds = [] {
  std::vector<std::pair<std::string, std::string>> ids;
  for (const ProgramFacts* program : kEveryProgram) {
    ids.emplace_back(program->name, std::string("test.korvadel.") + program->name);
  }
  return ids;
}();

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

// Each launcher, its icon and its metadata named by the program's desktop ID, which its window
// announces too: the shell matches a running window to its launcher by it.
TEST_F(DesktopInstallTest, EachInstalledProgramHasALauncherThatOpensItsWindow) {
  for (const auto& [program, id] : kDesktopIds) {
    SCOPED_TRACE(program);
    const fs::path binary = prefix_ / "bin" / program;
    const fs::path entryPath = prefix_ / "share/applications" / (id + ".desktop");
    ASSERT_TRUE(fs::exists(binary));
    ASSERT_TRUE(fs::exists(entryPath));
    EXPECT_TRUE(fs::exists(prefix_ / "share/man/man1" / (program + ".1.gz")));
    const std::string entry = Contents(entryPath);
    std::string exec = "\"";
    exec.append(binary.string()).append("\" --window");
    EXPECT_EQ(EntryValue(entry, "Exec"), exec);
    for (const char* key : {"Name", "Comment", "Categories", "Keywords"}) {
      EXPECT_NE(EntryValue(entry, key), "") << key;
    }
    EXPECT_EQ(EntryValue(entry, "Icon"), id);  // a name the icon theme looks up
    EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor/scalable/apps" / (id + ".svg")));
    EXPECT_EQ(EntryValue(entry, "StartupWMClass"), id);
    const ProgramResult valid = RunProgram(DESKTOP_FILE_VALIDATE, "", {entryPath.string()});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "");

    const fs::path metainfoPath = prefix_ / "share/metainfo" / (id + ".metainfo.xml");
    const std::string metainfo = Contents(metainfoPath);
    EXPECT_THAT(metainfo, HasSubstr("<id>" + id + "</id>"));
    EXPECT_THAT(metainfo,
                HasSubstr("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"));
    EXPECT_THAT(metainfo, HasSubstr("<binary>" + program + "</binary>"));
    // Clean but for the note that the .test domain is none AppStream knows.
    const ProgramResult checked =
        RunProgram(APPSTREAMCLI, "", {"validate", "--no-net", metainfoPath.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    EXPECT_THAT(checked.out, Not(HasSubstr(" E: ")));
    EXPECT_THAT(checked.out, Not(HasSubstr(" W: ")));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(prefix_ / "share/metainfo"), {}),
            std::ssize(kDesktopIds));
}

TEST_F(DesktopInstallTest, TheInstalledProgramFindsTheWindowPluginBesideIt) {
  EXPECT_TRUE(fs::exists(prefix_ / "lib/korvadel" / WINDOW_PLUGIN_FILE));
  // A display that is not there: the plugin is found and loaded, and it says so.
  setenv("DISPLAY", ":7391", 1);
  setenv("KORVADEL_WINDOW", "fltk", 1);
  const ProgramResult result = RunProgram((prefix_ / "bin/reckon").string(), "", {"--window"});
  unsetenv("DISPLAY");
  unsetenv("KORVADEL_WINDOW");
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
  for (const auto& [program, id] : kDesktopIds) {
    const fs::path entryPath = prefix / "share/applications" / (id + ".desktop");
    const std::string entry = Contents(entryPath);
    EXPECT_EQ(EntryValue(entry, "Exec"), "\"" + escaped + "/bin/" + program + "\" --window");
    EXPECT_NE(EntryValue(entry, "GenericName"), "") << program;
    const ProgramResult valid = RunProgram(DESKTOP_FILE_VALIDATE, "", {entryPath.string()});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    names.push_back(EntryValue(entry, "Name"));
  }
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("Calculator")));
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace korvadel
