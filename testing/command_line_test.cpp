// Every program's command line, as a user or a script types it: the options, what is refused
// and how, and what --help and --version say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "every_program.h"
#include "frame_rows.h"
#include "program_runner.h"

namespace korvadel {
namespace {

// Without a newline, find gives npos and substr returns the whole text, so an empty stream
// compares equal to the "" of a case that expects no output.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLineTest, EachCommandLineGivesItsExitCodeAndFirstLine) {
  struct Case {
    std::string path;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;  // the first line of standard output
    std::string err;  // the first line of standard error
  };
  const std::string usage = "Usage: reckon [--window | --terminal | --stream] [--]";
  // These rows pin the parsing rules: "--" ends the options, so a "--help" after it is refused as
  // an argument, and a bad argument after --help still gives 2 instead of the help.
  std::vector<Case> cases = {
      {RECKON_PATH, {"--stream", "--help"}, 0, usage, ""},
      {RECKON_PATH, {"--"}, 0, kReckonFrame.bannerLine1, ""},
      {RECKON_PATH, {"--stream", "--"}, 0, kReckonFrame.bannerLine1, ""},
      {RECKON_PATH, {"12"}, 2, "", "reckon: unexpected argument '12'; see 'reckon --help'"},
      {RECKON_PATH, {"--", "x"}, 2, "", "reckon: unexpected argument 'x'; see 'reckon --help'"},
      {THERMO_PATH,
       {"--", "--help"},
       2,
       "",
       "thermo: unexpected argument '--help'; see 'thermo --help'"},
      {RECKON_PATH, {"--help", "-"}, 2, "", "reckon: unexpected argument '-'; see 'reckon --help'"},
      {RECKON_PATH, {"--bogus"}, 2, "", "reckon: unknown option '--bogus'; see 'reckon --help'"},
      {OMENDAY_PATH, {"-h"}, 0, "Usage: omenday [--window | --terminal | --stream] [--]", ""},
      {OMENDAY_PATH, {"-hx"}, 2, "", "omenday: unknown option '-hx'; see 'omenday --help'"},
      {RECKON_PATH,
       {"--stream", "--window"},
       2,
       "",
       "reckon: choose one device, not both --window and an earlier one; see 'reckon --help'"},
  };
  for (const ProgramFacts* program : kEveryProgram) {
    // A std::string, so that + can join it to the literals on either side.
    const std::string name = program->name;
    cases.push_back({program->path,
                     {"--help"},
                     0,
                     "Usage: " + name + " [--window | --terminal | --stream] [--]",
                     ""});
    cases.push_back(
        {program->path, {"--version"}, 0, name + " (Korvadel Creations) " KRV_VERSION, ""});
  }
  for (const Case& c : cases) {
    // Runs that get past the options need this input: reckon refuses the choice "x", then the
    // empty line answers the exit prompt, which gives code 0.
    const ProgramResult result = RunProgram(c.path, "x\n\n", c.arguments);
    const std::string line = c.path + " " + ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << line;
    EXPECT_EQ(FirstLine(result.out), c.out) << line;
    EXPECT_EQ(FirstLine(result.err), c.err) << line;
  }
}

TEST(CommandLineTest, HelpAndVersionExit1WhenTheirTextCannotBeWritten) {
  for (const std::string option : {"--help", "--version"}) {
    // After -c and its script, sh takes the next two arguments as $0 and $1, here reckon's path
    // and the option. exec replaces the shell, so the exit code and the error line are reckon's
    // own. Only standard output goes to /dev/full, where every write fails for lack of space.
    const ProgramResult result =
        RunProgram("/bin/sh", "", {"-c", "exec \"$0\" \"$1\" >/dev/full", RECKON_PATH, option});
    EXPECT_EQ(result.exitCode, 1) << option;
    EXPECT_EQ(result.err, "reckon: cannot write the output: No space left on device\n") << option;
  }
}

TEST(CommandLineTest, VersionIsInTheGnuFormWithTheLicence) {
  EXPECT_EQ(RunProgram(THERMO_PATH, "", {"--version"}).out,
            "thermo (Korvadel Creations) " KRV_VERSION
            "\n"
            "Copyright (C) 2026 Korvadel Creations\n"
            "License MIT: <https://opensource.org/licenses/MIT>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The codes that --help lists under "Exit status:", in the order given.
std::vector<int> HelpExitCodes(const std::string& path) {
  std::istringstream help(RunProgram(path, "", {"--help"}).out);
  std::vector<int> codes;
  std::string line;
  // The condition does all the work: it reads up to and including the heading. If the heading is
  // missing, the stream is used up here and the result is empty.
  while (std::getline(help, line) && line != "Exit status:") {
  }
  while (std::getline(help, line)) {
    std::istringstream words(line);
    // A line counts only if its first word reads as a number: "200 division by zero" adds 200,
    // while a line that starts with a word adds nothing. A wrapped description whose next line
    // began with a number would be taken for a code.
    if (int code; words >> code) codes.push_back(code);
  }
  return codes;
}

TEST(CommandLineTest, HelpListsOnlyTheExitCodesTheProgramCanGive) {
  for (const ProgramFacts* program : kEveryProgram) {
    // Vectors compare element by element, so a missing, extra, repeated or reordered code fails.
    EXPECT_EQ(HelpExitCodes(program->path), program->exitCodes) << program->name;
  }
}

}  // namespace
}  // namespace korvadel
