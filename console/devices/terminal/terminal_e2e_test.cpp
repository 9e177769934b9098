// The built programs full screen in a real terminal: tmux runs them in a pane of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "program_runner.h"
#include "reckon_test_facts.h"
#include "terminal_restored.h"
#include "thermo_test_facts.h"
#include "tmux_pane.h"

namespace korvadel {
namespace {

using ::testing::ContainsRegex;

const std::string kReckonTitle = "Calculator v1.0 - Korvadel Creations";
const std::string kQuestion =
    "What do you want to do? ( [A]ddition / [M]inus / M[u]ltiple) / [D]ivision )";
const std::string kFirstPrompt = "1st Numeric Value  :  ";
const std::string kExitPrompt = "Press [ENTER] to Exit ...";

std::string TrimmedRight(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// reckon's screen after A, 12 and 30, as the terminal shows it: blanks at row ends cut.
std::vector<std::string> ReckonAnswerScreen() {
  std::vector<std::string> rows =
      FramedRows(kReckonFrame,
                 {kQuestion, "A", " ", kFirstPrompt + "12", "2nd Numeric Value  : 30", " ",
                  "Answer is :   (12 + 30) =     42.00", " ", " "},
                 kExitPrompt);
  rows.resize(25);
  for (std::string& row : rows) row = TrimmedRight(row);
  return rows;
}

// The part of `screen` a terminal of `rows` x `columns` shows from row `top` and column `left`.
std::vector<std::string> View(const std::vector<std::string>& screen, int top, int left, int rows,
                              int columns) {
  std::vector<std::string> view;
  for (int row = top; row < top + rows; ++row) {
    const std::string& text = screen[row];
    view.push_back(static_cast<int>(text.size()) > left ? TrimmedRight(text.substr(left, columns))
                                                        : "");
  }
  return view;
}

bool Shows(const TmuxPane& pane, const std::vector<std::string>& rows) {
  return pane.WaitForScreen([&](const std::vector<std::string>& screen) {
    return screen.size() >= rows.size() &&
           std::vector<std::string>(screen.begin(), screen.begin() + rows.size()) == rows;
  });
}

// The terminal column of a byte of a row in UTF-8.
int ColumnOf(const std::string& row, std::size_t byte) {
  int column = 0;
  for (std::size_t i = 0; i < byte; ++i) {
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

void TypeLine(const TmuxPane& pane, const std::string& text) {
  pane.Type(text);
  pane.Press({"Enter"});
}

// The terminal shows rows without their trailing blanks, and a small one their start alone.
void AnswerTheQuestionWithA(const TmuxPane& pane) {
  ASSERT_TRUE(pane.WaitForTitle(kReckonTitle));
  ASSERT_TRUE(pane.WaitForText(kQuestion.substr(0, 40)));
  TypeLine(pane, "A");
  ASSERT_TRUE(pane.WaitForText(TrimmedRight(kFirstPrompt)));
}

// The terminal's modes but for its size, which is the user's to change.
std::string WithoutSize(std::string modes) {
  const std::size_t rows = modes.find("rows ");
  const std::size_t end = modes.find(';', modes.find("columns ", rows));
  if (rows != std::string::npos && end != std::string::npos) modes.erase(rows, end + 1 - rows);
  return modes;
}

TEST(TerminalDeviceTest, RunsAWholeDialogueFullScreenUnderItsCaption) {
  TmuxPane pane({.program = RECKON_PATH});
  AnswerTheQuestionWithA(pane);
  // An Escape with keys right after it, within the escape delay: the keys are typed all the same.
  pane.SendBytes(
      "\x1b"
      "12x");
  pane.Press({"C-h", "Enter"});  // both Backspaces
  pane.Type("39");
  pane.Press({"BSpace"});
  TypeLine(pane, "0");
  EXPECT_TRUE(Shows(pane, ReckonAnswerScreen()));
  EXPECT_EQ(pane.Cursor(), "20," + std::to_string(kExitPrompt.size()));
  EXPECT_EQ(pane.Title(), kReckonTitle);
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectTerminalRestored(pane);
  // The answer stays on the normal screen, to read and scroll back to: every row written.
  std::vector<std::string> written = ReckonAnswerScreen();
  written.resize(21);
  EXPECT_EQ(RowsLeft(pane), written);
}

TEST(TerminalDeviceTest, DrawsTheMarksOfTheCodePageAsTheirCharacters) {
  TmuxPane pane({.program = THERMO_PATH});
  ASSERT_TRUE(pane.WaitForText(" KRV CREATIONS\xC2\xAE "));
  TypeLine(pane, "98.6");
  EXPECT_TRUE(pane.WaitForText("Temperature in Celcius        : 37.00"));
  std::string rule;
  for (int i = 0; i < 74; ++i) rule += "\xC2\xB1";
  EXPECT_TRUE(pane.WaitForText(rule));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectTerminalRestored(pane);
}

TEST(TerminalDeviceTest, ABreakKeyMakesTheCaptionInactiveUntilCtrlQOrAltF4) {
  for (const std::string close : {"C-q", "M-F4"}) {
    TmuxPane pane({.program = RECKON_PATH});
    AnswerTheQuestionWithA(pane);
    pane.Type("1");
    pane.Press({"C-c"});
    EXPECT_TRUE(pane.WaitForTitle("(Inactive " + kReckonTitle + ")"));
    TypeLine(pane, "2");
    pane.Press({"C-c", close});
    EXPECT_EQ(pane.WaitForExit(), 255) << close;
    ExpectTerminalRestored(pane);
  }
}

TEST(TerminalDeviceTest, AltF4SigtermAndSighupCloseTheWindowWith255) {
  for (const int signal : {0, SIGTERM, SIGHUP}) {
    TmuxPane pane({.program = RECKON_PATH});
    AnswerTheQuestionWithA(pane);
    if (signal == 0) {
      pane.Press({"M-F4"});
    } else {
      ASSERT_TRUE(pane.Signal(signal));
    }
    EXPECT_EQ(pane.WaitForExit(), 255) << signal;
    ExpectTerminalRestored(pane);
  }
}

TEST(TerminalDeviceTest, TheTerminalGoingAwayClosesTheWindowWith255) {
  TmuxPane pane({.program = RECKON_PATH});
  AnswerTheQuestionWithA(pane);
  pane.HangUp();
  EXPECT_EQ(pane.WaitForExit(), 255);
}

TEST(TerminalDeviceTest, TheErrorBoxStandsOverTheScreenUntilItsOk) {
  // Its answers, as in the window; a close request while it is up ends with the error's number.
  for (const std::string dismissal : {"Enter", "Space", "Escape", "click", "SIGTERM", "M-F4"}) {
    TmuxPane pane({.program = RECKON_PATH});
    AnswerTheQuestionWithA(pane);
    TypeLine(pane, "x");
    ASSERT_TRUE(pane.WaitForText("Runtime error 106 at "));
    const std::vector<std::string> screen = pane.Screen();
    EXPECT_EQ(screen[0], ReckonAnswerScreen()[0]);
    EXPECT_EQ(screen[6], kQuestion);
    // Below the cursor's row 10, which it leaves in view with the typed number above it.
    const int messageRow = 17;
    EXPECT_THAT(screen[messageRow], ContainsRegex("\\(X\\) +Runtime error 106 at DC1B:0051\\."));
    EXPECT_EQ(screen[9], kFirstPrompt + "x");
    EXPECT_EQ(screen[10], "");
    const int buttonRow = messageRow + 2;
    const std::size_t button = screen[buttonRow].find("[  OK  ]");
    ASSERT_NE(button, std::string::npos);
    if (dismissal == "click") {
      // The left button pressed and released on OK, in SGR mouse reports: cells from 1.
      const int column = ColumnOf(screen[buttonRow], button) + 2;
      const std::string cell = std::to_string(column + 1) + ";" + std::to_string(buttonRow + 1);
      pane.SendBytes("\x1b[<0;" + cell + "M\x1b[<0;" + cell + "m");
    } else if (dismissal == "SIGTERM") {
      pane.Type("7");  // typing does not answer it
      EXPECT_TRUE(pane.Signal(SIGTERM));
    } else {
      pane.Press({dismissal});
    }
    EXPECT_EQ(pane.WaitForExit(), 106) << dismissal;
    ExpectTerminalRestored(pane);
  }
}

// The same keys as in the window: Ctrl+M and Ctrl+J are Enter, Ctrl+H Backspace.
TEST(TerminalDeviceTest, ControlKeysEndAndMendLinesAsInTheWindow) {
  TmuxPane pane({.program = RECKON_PATH});
  ASSERT_TRUE(pane.WaitForText(kQuestion));
  pane.Type("A");
  pane.Press({"C-m"});
  pane.Type("12x");
  pane.Press({"C-h", "C-j"});
  pane.Type("30");
  pane.Press({"C-j"});
  EXPECT_TRUE(Shows(pane, ReckonAnswerScreen()));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectTerminalRestored(pane);
}

TEST(TerminalDeviceTest, ASmallTerminalShowsAViewThatFollowsTheCursorAndScrolls) {
  // Nine rows of the screen, and the status row under them.
  TmuxPane pane({.program = RECKON_PATH, .columns = 40, .rows = 10});
  const std::vector<std::string> screen = ReckonAnswerScreen();
  AnswerTheQuestionWithA(pane);
  // At a prompt the view keys move the view and type nothing.
  pane.Press({"Home", "PPage", "Up", "Right", "End", "NPage", "Down", "Left"});
  TypeLine(pane, "12");
  TypeLine(pane, "30");
  EXPECT_TRUE(Shows(pane, View(screen, 12, 0, 9, 40)));
  pane.Press({"Home"});
  EXPECT_TRUE(Shows(pane, View(screen, 0, 0, 9, 40)));
  pane.Press({"End"});  // back to the cursor's row, the exit prompt's row 20
  EXPECT_TRUE(Shows(pane, View(screen, 12, 0, 9, 40)));
  pane.Press({"PPage", "Right", "Right", "Right"});
  EXPECT_TRUE(Shows(pane, View(screen, 3, 3, 9, 40)));
  pane.Press({"Down", "NPage", "NPage", "Left"});
  EXPECT_TRUE(Shows(pane, View(screen, 16, 2, 9, 40)));
  // The wheel scrolls three rows a notch.
  pane.SendBytes("\x1b[<64;5;5M");
  EXPECT_TRUE(Shows(pane, View(screen, 13, 2, 9, 40)));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectTerminalRestored(pane);
}

// Under the view, marks show the edges that have more of the screen beyond them, with the keys
// that close and scroll; the error box fits whole.
TEST(TerminalDeviceTest, ASmallTerminalMarksTheEdgesWithMoreAndKeepsTheBoxWhole) {
  TmuxPane pane({.program = RECKON_PATH, .columns = 60, .rows = 20});
  AnswerTheQuestionWithA(pane);
  pane.Press({"End"});
  ASSERT_TRUE(pane.WaitForScreen([](const std::vector<std::string>& rows) {
    return rows.size() == 20 && rows[19].find("Ctrl+Q closes") != std::string::npos;
  }));
  const std::string status = pane.Screen()[19];
  EXPECT_EQ(status.find("\xE2\x97\x80"), std::string::npos);  // nothing more to the left
  EXPECT_NE(status.find("\xE2\x96\xBC"), std::string::npos);  // more below
  EXPECT_NE(status.find("\xE2\x96\xB6"), std::string::npos);  // more to the right
  TypeLine(pane, "x");
  ASSERT_TRUE(pane.WaitForText("[  OK  ]"));
  EXPECT_TRUE(pane.WaitForScreen([](const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
      if (std::regex_search(row, std::regex("\\(X\\) +Runtime error 106 at DC1B:0051\\."))) {
        return true;
      }
    }
    return false;
  }));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 106);
  ExpectTerminalRestored(pane);
}

// A terminal at least a row larger than the screen has a quiet hint under it.
TEST(TerminalDeviceTest, ALargerTerminalHasAHintRowUnderTheScreen) {
  TmuxPane pane({.program = RECKON_PATH, .columns = 80, .rows = 26});
  AnswerTheQuestionWithA(pane);
  EXPECT_TRUE(pane.WaitForScreen([](const std::vector<std::string>& rows) {
    return rows.size() == 26 && rows[25] == "Ctrl+Q closes the window";
  }));
  pane.Press({"C-q"});
  EXPECT_EQ(pane.WaitForExit(), 255);
}

TEST(TerminalDeviceTest, AResizeRedrawsTheScreenInTheNewSize) {
  TmuxPane pane({.program = RECKON_PATH, .columns = 40, .rows = 10});
  const std::vector<std::string> screen = ReckonAnswerScreen();
  AnswerTheQuestionWithA(pane);
  TypeLine(pane, "12");
  TypeLine(pane, "30");
  EXPECT_TRUE(Shows(pane, View(screen, 12, 0, 9, 40)));
  pane.Resize(80, 25);
  EXPECT_TRUE(Shows(pane, screen));
  pane.Resize(60, 20);
  EXPECT_TRUE(Shows(pane, View(screen, 2, 0, 19, 60)));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  // The shell's own screen is tmux's to keep through a resize: tmux 3.3 lets a row of the
  // alternate screen into it. The title and the modes, but for the size, are the program's.
  EXPECT_EQ(pane.Title(), TmuxPane::kShellTitle);
  EXPECT_EQ(WithoutSize(pane.ModesAfter()), WithoutSize(pane.ModesBefore()));
}

// A crash, and every other signal whose default action ends the program: the shell sees the
// signal, and the terminal is as it was.
TEST(TerminalDeviceTest, AnEndingSignalStillLeavesTheTerminalAsItWas) {
  for (const int signal : {SIGSEGV, SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                           SIGXFSZ, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(strsignal(signal));
    // The sanitizers' own report of a SEGV would stand on the shell's screen.
    TmuxPane pane({.program = RECKON_PATH, .environment = {"ASAN_OPTIONS=handle_segv=0"}});
    AnswerTheQuestionWithA(pane);
    ASSERT_TRUE(pane.Signal(signal));
    EXPECT_EQ(pane.WaitForExit(), 128 + signal);
    ExpectTerminalRestored(pane, 1);  // the shell's own line, "Aborted" for instance
  }
}

// Ctrl+Z from the shell, then fg: while stopped the terminal is the shell's, modes, screen and
// title; continued, the program has it again, drawn anew, and goes on.
TEST(TerminalDeviceTest, AStopGivesTheTerminalBackUntilTheProgramIsContinued) {
  TmuxPane pane({.program = RECKON_PATH, .jobControl = true});
  AnswerTheQuestionWithA(pane);
  ASSERT_TRUE(pane.Signal(SIGTSTP));
  ASSERT_TRUE(pane.WaitForStop());
  EXPECT_EQ(pane.Screen().at(0), TmuxPane::kLineBefore);
  EXPECT_EQ(pane.Title(), TmuxPane::kShellTitle);
  EXPECT_EQ(pane.ModesWhileStopped(), pane.ModesBefore());
  pane.Foreground();
  ASSERT_TRUE(pane.WaitForTitle(kReckonTitle));
  ASSERT_TRUE(pane.WaitForText(TrimmedRight(kFirstPrompt)));
  TypeLine(pane, "12");
  TypeLine(pane, "30");
  ASSERT_TRUE(Shows(pane, ReckonAnswerScreen()));
  pane.Press({"Enter"});
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectTerminalRestored(pane, 1);  // the shell's own line: "[1] + Stopped ..."
}

TEST(TerminalDeviceTest, ATerminalItCannotDriveGetsTheStreamUnlessTheTerminalIsAskedFor) {
  TmuxPane automatic({.program = RECKON_PATH, .environment = {"TERM=krv-unknown"}});
  ASSERT_TRUE(automatic.WaitForText(kQuestion));
  TypeLine(automatic, "x");
  ASSERT_TRUE(automatic.WaitForText("Press Close Button [X] to Exit ..."));
  automatic.Press({"Enter"});
  EXPECT_EQ(automatic.WaitForExit(), 0);

  struct Case {
    std::string variable;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"TERM=krv-unknown", "the terminal type 'krv-unknown' is unknown"},
      {"LC_ALL=en_US.ISO-8859-1",
       "the terminal needs a UTF-8 locale, and the locale is 'en_US.ISO-8859-1'"},
  };
  for (const Case& c : cases) {
    TmuxPane chosen(
        {.program = RECKON_PATH, .arguments = {"--terminal"}, .environment = {c.variable}});
    EXPECT_EQ(chosen.WaitForExit(), 1) << c.variable;
    EXPECT_TRUE(chosen.WaitForText("reckon: " + c.reason)) << c.variable;
  }

  const ProgramResult piped = RunProgram(RECKON_PATH, "A\n", {"--terminal"});
  EXPECT_EQ(piped.exitCode, 1);
  EXPECT_EQ(piped.err, "reckon: standard input and output are not both terminals\n");
}

// No locale at all (a fresh system, a service), C, POSIX or a UTF-8 one missing here: the
// terminal draws in C.UTF-8, full screen, marks of the code page included.
TEST(TerminalDeviceTest, NoLocaleCOrAMissingUtf8OneDrawsFullScreenInCUtf8) {
  struct Case {
    bool emptyEnvironment;
    std::vector<std::string> environment;
  };
  const std::vector<Case> cases = {
      {true, {}},
      {true, {"LANG=C"}},
      {true, {"LC_CTYPE=POSIX"}},
      {false, {"LC_ALL=C"}},
      {false, {"LC_ALL=krv_XX.UTF-8"}},
  };
  for (const Case& c : cases) {
    const std::string label = (c.emptyEnvironment ? "env -i " : "") +
                              (c.environment.empty() ? "" : c.environment.front());
    SCOPED_TRACE(label);
    TmuxPane pane({.program = THERMO_PATH,
                   .environment = c.environment,
                   .emptyEnvironment = c.emptyEnvironment});
    EXPECT_TRUE(pane.WaitForTitle(kThermoFrame.title));
    ASSERT_TRUE(pane.WaitForText(" KRV CREATIONS\xC2\xAE "));
    TypeLine(pane, "98.6");
    EXPECT_TRUE(pane.WaitForText("Temperature in Celcius        : 37.00"));
    pane.Press({"Enter"});
    EXPECT_EQ(pane.WaitForExit(), 0);
    ExpectTerminalRestored(pane);
  }
}

}  // namespace
}  // namespace korvadel
