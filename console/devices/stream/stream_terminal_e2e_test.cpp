// reckon typed at a real terminal (a tmux pane) with its output piped to tee: `reckon | tee LOG`.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "tmux_pane.h"

namespace korvadel {
namespace {

const std::string kFirstPrompt = "1st Numeric Value  :";
const std::string kSecondPrompt = "2nd Numeric Value  :";

std::string TrimmedRight(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// A pane running reckon with its standard output through tee into a log of the test's own.
class TeedReckon {
 public:
  TeedReckon() : directory_(MadeDirectory()), pane_(Command(directory_)) {}
  ~TeedReckon() { std::filesystem::remove_all(directory_); }

  const TmuxPane& Pane() const { return pane_; }
  // The transcript's rows, without their trailing blanks as the pane shows them.
  std::vector<std::string> Log() const {
    std::ifstream file(directory_ + "/log");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> rows = Rows(text.str());
    std::transform(rows.begin(), rows.end(), rows.begin(), TrimmedRight);
    return rows;
  }
  // Types the answer to the question and waits for the first number's prompt.
  void AnswerTheQuestion() const {
    ASSERT_TRUE(pane_.WaitForText("What do you want to do?"));
    pane_.Type("A");
    pane_.Press({"Enter"});
    ASSERT_TRUE(pane_.WaitForText(kFirstPrompt));
  }

 private:
  static std::string MadeDirectory() {
    char directory[] = "/tmp/krv-tee-XXXXXX";
    if (mkdtemp(directory) == nullptr) throw std::runtime_error("mkdtemp failed");
    return directory;
  }
  static PaneCommand Command(const std::string& directory) {
    return {.program = RECKON_PATH, .pipeTo = "tee '" + directory + "/log'"};
  }

  std::string directory_;
  TmuxPane pane_;
};

bool Holds(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST(StreamTerminalTest, ATypedLineShowsOnceAndTheTranscriptHoldsIt) {
  TeedReckon run;
  const TmuxPane& pane = run.Pane();
  run.AnswerTheQuestion();
  pane.Type("12x");
  ASSERT_TRUE(pane.WaitForText(kFirstPrompt + "  12x"));  // echoed as typed
  pane.Press({"BSpace", "Enter"});
  ASSERT_TRUE(pane.WaitForText(kSecondPrompt));
  pane.Type("30");
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitForText("Press [ENTER] to Exit ..."));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);

  const std::vector<std::string> log = run.Log();
  EXPECT_TRUE(Holds(log, "A"));
  EXPECT_TRUE(Holds(log, kFirstPrompt + "  12"));
  EXPECT_TRUE(Holds(log, kSecondPrompt + " 30"));
  EXPECT_TRUE(Holds(log, "Answer is :   (12 + 30) =     42.00"));
  // The pane shows the transcript once, each typed line within its row, and nothing besides.
  std::vector<std::string> expected = {std::string(TmuxPane::kLineBefore)};
  expected.insert(expected.end(), log.begin(), log.end());
  expected.push_back(std::string(TmuxPane::kLineAfter));
  std::vector<std::string> screen = pane.Screen();
  screen.resize(std::min(screen.size(), expected.size()));
  EXPECT_EQ(screen, expected);
  EXPECT_FALSE(pane.ModesBefore().empty());
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
}

// However the run ends while a line is being typed, the terminal gets its modes back.
TEST(StreamTerminalTest, EveryWayOutGivesTheTerminalItsModesBack) {
  struct Ending {
    const char* name;
    std::vector<std::string> keys;  // after "12" was typed
    int signal;                     // sent after the keys, when not 0
    int exitCode;
    std::string lastRow;  // of the transcript
  };
  const Ending endings[] = {
      {"Ctrl+D on an empty line", {"BSpace", "BSpace", "C-d"}, 0, 255, kFirstPrompt},
      {"Ctrl+D twice after typed characters", {"C-d", "C-d"}, 0, 255, kSecondPrompt},
      {"SIGTERM", {}, SIGTERM, 255, kFirstPrompt},
      {"SIGUSR1, an ending signal", {}, SIGUSR1, 128 + SIGUSR1, kFirstPrompt},
      {"SIGRTMIN + 3, a real-time signal", {}, SIGRTMIN + 3, 128 + SIGRTMIN + 3, kFirstPrompt},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    TeedReckon run;
    const TmuxPane& pane = run.Pane();
    run.AnswerTheQuestion();
    pane.Type("12");
    ASSERT_TRUE(pane.WaitForText(kFirstPrompt + "  12"));
    if (!ending.keys.empty()) pane.Press(ending.keys);
    if (ending.signal != 0) {
      ASSERT_TRUE(pane.Signal(ending.signal));
    }
    EXPECT_EQ(pane.WaitForExit(), ending.exitCode);
    const std::vector<std::string> log = run.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), ending.lastRow);
    EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  }
}

}  // namespace
}  // namespace korvadel

namespace korvadel {
namespace {

// Behind a file, nothing shows the transcript again: the terminal's own echo shows each typed
// line, once, and the file holds it too.
TEST(StreamTerminalTest, BehindAFileTheTerminalsOwnEchoShowsTheTypedLine) {
  char directory[] = "/tmp/krv-file-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string log = std::string(directory) + "/log";
  TmuxPane pane({.program = "/bin/sh",
                 .arguments = {"-c", std::string("exec '") + RECKON_PATH + "' >'" + log + "'"}});
  ASSERT_TRUE(pane.WaitForText(TmuxPane::kLineBefore));
  pane.Type("A");
  pane.Press({"Enter"});
  pane.Type("12");
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitForText("12"));
  const std::vector<std::string> screen = pane.Screen();
  EXPECT_EQ(std::count(screen.begin(), screen.end(), "A"), 1) << testing::PrintToString(screen);
  EXPECT_EQ(std::count(screen.begin(), screen.end(), "12"), 1);
  pane.Press({"C-d"});
  EXPECT_EQ(pane.WaitForExit(), 255);
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  std::ifstream file(log);
  std::string transcript((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(transcript.find("\nA\n"), std::string::npos);
  EXPECT_NE(transcript.find(kFirstPrompt + "  12\n"), std::string::npos);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace korvadel
