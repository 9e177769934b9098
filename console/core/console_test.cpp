#include "console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console_input.h"
#include "scripted_device.h"

namespace korvadel {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

constexpr char kProgramPath[] = "/opt/korvadel/bin/program";

class ConsoleTest : public ::testing::Test {
 protected:
  // The Console lives only for this call while the device outlives it, so a test can inspect the
  // device afterwards. Queue the script before calling.
  int Run(const Dialogue& dialogue) {
    Console console(device, kProgramPath);
    return console.Run(dialogue);
  }

  // The framework builds a new fixture for each test, so no script or record carries over between
  // tests. A test that runs several cases has to reset it itself.
  ScriptedDevice device;
};

TEST_F(ConsoleTest, EndsWithZeroAtCloseConsoleAndClosesTheDevice) {
  EXPECT_EQ(Run([](Console& c) { c.CloseConsole(); }), 0);
  EXPECT_TRUE(device.closed);
}

TEST_F(ConsoleTest, CloseConsoleEndsWithTheExitCodeItIsGiven) {
  EXPECT_EQ(Run([](Console& c) { c.CloseConsole(1); }), 1);
  EXPECT_TRUE(device.closed);
}

// A program ends its process in the ending: it is told each way a dialogue can end, once the
// device is closed, with the code Run would give. A run that failed ends by Run's return.
TEST_F(ConsoleTest, TheRunsEndingIsToldTheExitCodeOnceTheDeviceIsClosed) {
  struct Case {
    const char* typed;
    Dialogue dialogue;
    int exitCode;
  };
  // An empty script closes the window at the first wait. In the last case the break alone does not
  // end the run; the close that follows it does, with the same 255.
  const Case cases[] = {
      {"", [](Console& c) { c.CloseConsole(3); }, 3},
      {"", [](Console& c) { c.ReadText(9); }, 255},      // the input ended: the window closed
      {"\x03", [](Console& c) { c.ReadText(9); }, 255},  // a break, then the close
  };
  for (const Case& c : cases) {
    // Without a new device, `closed` would still be true from the case before, and the check
    // inside the ending would prove nothing.
    device = ScriptedDevice();
    device.Type(c.typed);
    std::vector<int> told;
    Console console(device, kProgramPath);
    // This ending returns, unlike one that ends the process, so Run also returns and both codes
    // can be compared.
    const int exitCode = console.Run(c.dialogue, [&](int code) {
      EXPECT_TRUE(device.closed);
      told.push_back(code);
    });
    EXPECT_EQ(exitCode, c.exitCode);
    // Matching exactly one element also proves that the ending is not told twice.
    EXPECT_THAT(told, ElementsAre(c.exitCode));
  }
  device = ScriptedDevice();
  // "x" is no integer, so the read fails with 106 and the ending must stay untold, although the
  // device is closed as usual.
  device.Type("x\r");
  Console console(device, kProgramPath);
  bool told = false;
  EXPECT_EQ(console.Run([](Console& c) { c.ReadInt(At(0x0001)); }, [&](int) { told = true; }), 106);
  EXPECT_FALSE(told);
  EXPECT_TRUE(device.closed);
}

// Output that cannot be shown ends the run at once, however it was going to end, with 74.
TEST_F(ConsoleTest, AnOutputFailureEndsTheRunWith74) {
  // The lambdas reach the device through the fixture, and the reset in the loop assigns to that
  // same object, so they still set the failure on the device in use.
  const std::vector<Dialogue> runs = {
      [&](Console& c) {
        c.WriteText("shown");
        // Set between two writes: the first succeeds, and the second must not return.
        device.outputFailure = "cannot write the output: No space left on device";
        c.WriteText("lost");
        ADD_FAILURE() << "the run went on after the failure";
      },
      [&](Console& c) {
        device.outputFailure = "cannot write the output: Bad file descriptor";
        c.ReadInt(At(0x0002));  // an error box then, but the lost output decides
      },
      [&](Console& c) {
        c.WriteText("x");
        device.outputFailure = "the output was cut short";
        // The failure appears after the last write, so the close is the one call left to notice
        // it. The result must be 74, not the 0 asked for here.
        c.CloseConsole(0);
      },
  };
  for (const Dialogue& run : runs) {
    device = ScriptedDevice();
    // Only the second dialogue reads this. The bad number would give 106 if the lost output did
    // not take precedence.
    device.Type("x\r");
    EXPECT_EQ(Run(run), Console::kOutputFailedExitCode);
    EXPECT_TRUE(device.closed);
  }
}

// Finding the program's file costs a start: it is asked for only if the caption shows it.
TEST_F(ConsoleTest, TheProgramPathIsNotAskedForWhenATitleIsSetFirst) {
  int asked = 0;
  Console console(device, [&] {
    ++asked;
    return std::string(kProgramPath);
  });
  console.Run([](Console& c) {
    c.SetTitle("Tool");
    c.WriteText("x");
    c.EndLine();
  });
  EXPECT_EQ(asked, 0);
  EXPECT_THAT(device.titles, ElementsAre("Tool"));
}

TEST_F(ConsoleTest, CaptionIsTheProgramPathUntilATitleIsSet) {
  Run([](Console& c) {
    // Writing first makes the path appear as a caption. A title set before any output replaces it
    // unseen, as the inactive window test shows with "Tool" as its first caption.
    c.WriteText("x");
    c.SetTitle(std::string(100, 't'));
  });
  // The 100 characters asked for reach the device as 79.
  EXPECT_THAT(device.titles, ElementsAre(kProgramPath, std::string(79, 't')));
}

TEST_F(ConsoleTest, TypedLineIsEchoedAndEndsItsRow) {
  // The backspace removes "b" before "c" is typed, which leaves "ac". The prompt shares the row
  // but is not part of the text read.
  device.Type("ab\bc\r");
  std::string text;
  Run([&](Console& c) {
    c.WriteText("? ");
    text = c.ReadText(255);
    c.WriteText("after");
  });
  EXPECT_EQ(text, "ac");
  EXPECT_THAT(device.Rows(), ElementsAre("? ac", "after"));
}

TEST_F(ConsoleTest, ControlKeysAreIgnoredAndTheLineKeepsAtMost126Keys) {
  std::string keys = "a\x1a\t\x1b";  // Ctrl+Z, Tab, Escape
  // One "a" and 125 of the 130 "b" make 126 keys; the last five are dropped. The ignored control
  // keys take up no room, and Enter still ends a full line.
  keys.append(130, 'b').push_back('\r');
  device.Type(keys);
  std::string text;
  // Asking for 255 keeps the read's own limit out of play, so the cut at 126 comes from the line.
  Run([&](Console& c) { text = c.ReadText(255); });
  EXPECT_EQ(text, "a" + std::string(125, 'b'));
}

// Escape and a key soon after it reach a terminal as one: the key is typed all the same.
TEST_F(ConsoleTest, AKeyAfterEscapeIsTyped) {
  device.Type("A\r");
  device.Press(ConsoleInput::Key(NamedKey::kEscape));
  device.Press(ConsoleInput::AfterEscape('1'));
  device.Type("2\r");
  std::string text;
  Run([&](Console& c) {
    // Takes the "A" line, so that Escape arrives at the start of a fresh line.
    c.SkipLine();
    text = c.ReadText(255);
  });
  EXPECT_EQ(text, "12");
}

TEST_F(ConsoleTest, BackspaceStepsBackOverAWrappedRow) {
  // The 80 "x" fill the first row and "y" wraps to the second. The first backspace removes "y",
  // the second crosses back and removes the 80th "x", leaving 79. Enter then puts the cursor at
  // row 1, column 0.
  device.Type(std::string(80, 'x') + "y\b\b\r");
  std::string text;
  Run([&](Console& c) { text = c.ReadText(255); });
  EXPECT_EQ(text, std::string(79, 'x'));
  EXPECT_THAT(device.Rows(), ElementsAre(std::string(79, 'x')));
  EXPECT_EQ(device.Cursor(), "1,0");
}

TEST_F(ConsoleTest, ReadTextTakesTheRestOfTheLineAndSkipLineItsEnd) {
  device.Type("12 rest of line\rnext\r");
  std::uint16_t number = 0;
  std::string rest, next;
  Run([&](Console& c) {
    // The number ends at the space and leaves it unread, so the next read starts with it: " rest"
    // is five characters. SkipLine then drops " of line" with the line's end.
    number = c.ReadInt(At(0x0003));
    rest = c.ReadText(5);
    c.SkipLine();
    next = c.ReadText(255);
  });
  EXPECT_EQ(number, 12);
  EXPECT_EQ(rest, " rest");
  EXPECT_EQ(next, "next");
}

TEST_F(ConsoleTest, NumberReadsPassOverEmptyLinesAndKeepTheLow16Bits) {
  // The first read passes an empty line, a line of spaces and two leading spaces before 65535.
  // Each later read first passes the line end left by the one before. "$FF" is hexadecimal, 255,
  // and -1.5e1 is -15.
  device.Type("\r   \r  65535\r32768\r$FF\r-1.5e1\r");
  std::vector<std::uint16_t> numbers;
  Real real;
  Run([&](Console& c) {
    for (int i = 0; i < 3; ++i) numbers.push_back(c.ReadInt(At(0x0004)));
    real = c.ReadReal(At(0x0005));
  });
  EXPECT_THAT(numbers, ElementsAre(65535, 32768, 255));
  EXPECT_EQ(real, Real(-15));
}

TEST_F(ConsoleTest, OnlyTheFirst32CharactersOfAnIntegerTokenCount) {
  // The token is 36 characters long: 32 zeros, then "7abc". The first 32 give 0, so neither the 7
  // nor the letters, which would be an error, have an effect. The whole token is still consumed,
  // and " 9" is what remains.
  device.Type(std::string(32, '0') + "7abc 9\r");
  // Starts at 1 so that a final 0 shows the read stored its result.
  std::uint16_t number = 1;
  Run([&](Console& c) {
    number = c.ReadInt(At(0x0006));
    EXPECT_EQ(c.ReadText(255), " 9");
  });
  EXPECT_EQ(number, 0);
}

TEST_F(ConsoleTest, ABadNumberShowsTheErrorBoxAndEndsWith106) {
  // The token is judged as a whole: its valid start "12" is not returned as a number.
  device.Type("12abc\r");
  bool continued = false;
  const int exitCode = Run([&](Console& c) {
    c.WriteText("n: ");
    c.ReadInt(At(0x0007));
    continued = true;
  });
  EXPECT_EQ(exitCode, 106);
  EXPECT_FALSE(continued);
  EXPECT_THAT(device.messages,
              ElementsAre(MatchesRegex("Runtime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\\.")));
  EXPECT_THAT(device.Rows(), ElementsAre("n: 12abc"));
  EXPECT_TRUE(device.closed);
}

TEST_F(ConsoleTest, ErrorLocationNamesTheFailingStatement) {
  const auto messageFor = [](const std::string& input, int failAt) {
    // A device of its own hides the fixture's, so each call sees just its own message and the
    // calls can be compared.
    ScriptedDevice device;
    device.Type(input);
    Console console(device, kProgramPath);
    console.Run([&](Console& c) {
      if (failAt == 1) c.ReadInt(At(0x0A01));
      if (failAt == 2) c.ReadReal(At(0x0A02));
    });
    // A run without a message makes `at` throw, which fails the test instead of reading past the
    // end.
    return device.messages.at(0);
  };
  // The offset is the number written at the statement, whatever its line; the segment is this file.
  char segment[5];
  // Four hexadecimal digits and the terminating null fill the five characters. The segment is
  // taken from a location made in this file, so the test does not depend on its value.
  std::snprintf(segment, sizeof segment, "%04X", At(0x0A03).Segment());
  EXPECT_EQ(messageFor("x\r", 1), "Runtime error 106 at " + std::string(segment) + ":0A01.");
  // Another wrong input at the same statement must give the same location.
  EXPECT_EQ(messageFor("y\r", 1), messageFor("x\r", 1));
  EXPECT_EQ(messageFor("x\r", 2), "Runtime error 106 at " + std::string(segment) + ":0A02.");
}

TEST_F(ConsoleTest, ABreakKeyMakesTheWindowInactiveUntilItIsClosed) {
  device.Type("1");
  device.Press(ConsoleInput::Character(0x03));
  // Neither these keys nor the second break may have an effect: the rows keep just "1" and the
  // caption changes once.
  device.Type("2\r");
  device.Press(ConsoleInput::BreakSignal());
  device.Press(ConsoleInput::CloseRequest());
  bool continued = false;
  const int exitCode = Run([&](Console& c) {
    c.SetTitle("Tool");
    c.ReadText(255);
    continued = true;
  });
  EXPECT_EQ(exitCode, 255);
  EXPECT_FALSE(continued);
  EXPECT_THAT(device.titles, ElementsAre("Tool", "(Inactive Tool)"));
  EXPECT_THAT(device.Rows(), ElementsAre("1"));
  EXPECT_TRUE(device.messages.empty());
}

TEST_F(ConsoleTest, ClosingTheWindowAtAPromptEndsWith255) {
  // There is no Enter, so the number is never evaluated: the close ends the run with 255 and no
  // error box.
  device.Type("12");
  EXPECT_EQ(Run([](Console& c) { c.ReadInt(At(0x0008)); }), 255);
  EXPECT_TRUE(device.messages.empty());
}

TEST_F(ConsoleTest, EventsAfterAnOutputTakeEffectAtOnce) {
  // The first write picks up the break and does not return, so `written` stays 0. The console then
  // waits, inactive, for the close request.
  device.QueueForPoll(ConsoleInput::BreakSignal());
  device.Press(ConsoleInput::CloseRequest());
  int written = 0;
  EXPECT_EQ(Run([&](Console& c) {
              c.WriteText("a");
              ++written;
              c.WriteText("b");
              ++written;
            }),
            255);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(device.titles.back(), std::string("(Inactive ") + kProgramPath + ")");
}

TEST_F(ConsoleTest, KeysArrivingDuringOutputWaitInATypeAheadOf64) {
  // Of the 70 keys that arrive with the output, the first 64 are kept and the last six dropped.
  // The line starting with "abc" shows that the oldest keys survive.
  for (int i = 0; i < 70; ++i) device.QueueForPoll(ConsoleInput::Character('a' + i % 26));
  // Enter comes at the wait, not during the output, so the full type-ahead cannot swallow it.
  device.Type("\r");
  std::string text;
  Run([&](Console& c) {
    c.WriteText("?");
    text = c.ReadText(255);
  });
  ASSERT_EQ(text.size(), 64u);
  EXPECT_EQ(text.substr(0, 3), "abc");
}

TEST_F(ConsoleTest, OutputIsShownBeforeEveryWait) {
  device.Type("\r");
  Run([](Console& c) {
    c.WriteText("prompt");
    c.SkipLine();
  });
  EXPECT_EQ(device.waits, 1);
  EXPECT_THAT(device.Rows(), ElementsAre("prompt"));
}

TEST_F(ConsoleTest, WriteBlankLineWritesOneSpace) {
  Run([](Console& c) {
    c.WriteBlankLine();
    c.WriteText("x");
    c.EndLine();
    // Read inside the dialogue, from the console's own screen: the blank line holds a space, and
    // the next text starts on the row below.
    EXPECT_EQ(c.Screen().RowText(0), " ");
    EXPECT_EQ(c.Screen().RowText(1), "x");
  });
}

}  // namespace
}  // namespace korvadel

namespace korvadel {
namespace {

TEST(ConsolePolicyTest, ABreakInAnyFormStopsTheDialogueAlsoDuringOutput) {
  const ConsoleInput breaks[] = {ConsoleInput::Character(0x03), ConsoleInput::Key(NamedKey::kBreak),
                                 ConsoleInput::BreakSignal()};
  for (const ConsoleInput& brk : breaks) {
    // Both routes must stop the dialogue, but at different calls: a polled break inside WriteText,
    // with `written` at 0, a pressed one inside ReadInt, with `written` at 1.
    for (const bool duringOutput : {true, false}) {
      ScriptedDevice device;
      if (duringOutput) {
        device.QueueForPoll(brk);
      } else {
        device.Press(brk);
      }
      device.Type("12\r");  // after the break, keys are not read
      device.Press(ConsoleInput::CloseRequest());
      int written = 0;
      Console console(device, "/bin/p");
      const int exitCode = console.Run([&](Console& c) {
        c.WriteText("a");
        ++written;
        c.ReadInt(At(0x0009));
        ++written;
      });
      EXPECT_EQ(exitCode, 255);
      EXPECT_EQ(written, duringOutput ? 0 : 1);
      EXPECT_EQ(device.titles.back(), "(Inactive /bin/p)");
      // The "a" is shown on both routes, and the "12" typed after the break is not echoed.
      EXPECT_EQ(device.Rows(), std::vector<std::string>{"a"});
    }
  }
}

TEST(ConsolePolicyTest, TheErrorBoxTakesOnlyItsAnswersAndACloseEndsWithTheErrorsNumber) {
  const ConsoleInput answers[] = {
      ConsoleInput::Character('\r'),       ConsoleInput::Key(NamedKey::kKeypadEnter),
      ConsoleInput::Character(' '),        ConsoleInput::Key(NamedKey::kEscape),
      ConsoleInput::Character(0x1B),       ConsoleInput::BoxOk(),
      ConsoleInput::AfterEscape('b'),      ConsoleInput::CloseRequest(),
      ConsoleInput::Key(NamedKey::kAltF4),
  };
  for (const ConsoleInput& answer : answers) {
    ScriptedDevice device;
    // Makes the box go on reading the script, so that inputs which must not answer it can be tried
    // first.
    device.boxWaits = true;
    device.Type("x\r");
    // Neither typing, nor a break, nor moving the view answers the box.
    device.Type("a");
    device.Press(ConsoleInput::BreakSignal());
    device.Press(ConsoleInput::Key(NamedKey::kHome));
    device.Press(answer);
    device.Type("b");
    Console console(device, "/bin/p");
    EXPECT_EQ(console.Run([](Console& c) { c.ReadInt(At(0x000A)); }), 106);
    EXPECT_EQ(device.messages.size(), 1u);
    // Two waits for "x" and Enter, three for the inputs the box ignores and one for the answer
    // make six. A seventh would mean that the answer was not taken and "b" was read too.
    EXPECT_EQ(device.waits, 6) << "kind " << static_cast<int>(answer.kind);
    EXPECT_EQ(device.titles.back(), "/bin/p");  // the break did not make it inactive
  }
}

// A device's selection, clipboard and zoom serve the user in every state; pasted text is typed
// only while the dialogue takes keys, never into the error box or the inactive phase.
TEST(ConsolePolicyTest, CopyAndZoomWorkInEveryStateAndAPasteOnlyWhileTheDialogueTakesKeys) {
  const ConsoleInput asks[] = {
      ConsoleInput::Of(Chord::kCtrlShiftC), ConsoleInput::Of(Chord::kCtrlPlus),
      ConsoleInput::Of(Chord::kCtrlZero), ConsoleInput::Of(Chord::kCtrlShiftV),
      ConsoleInput::Of(Chord::kMiddleButton)};
  const std::vector<std::string> all = {"copy", "zoom in", "zoom back", "paste clipboard",
                                        "paste primary"};
  const std::vector<std::string> noPaste = {"copy", "zoom in", "zoom back"};
  struct Case {
    std::string state;
    int exitCode;
    std::vector<std::string> requests;
  };
  const std::vector<Case> cases = {{"waiting", 14, all},
                                   {"after output", 14, all},
                                   {"error box", 106, noPaste},
                                   {"inactive", 255, noPaste}};
  for (const Case& c : cases) {
    ScriptedDevice device;
    device.boxWaits = true;
    // Each of the two pastes supplies one number, 7 and 7, hence the exit code 14. An empty line
    // between CR and LF does no harm, as number reads pass over it.
    device.pasteText = "7\r\n";
    // The failed read opens the box before the requests arrive; in the next case the break makes
    // the window inactive first.
    if (c.state == "error box") device.Type("x\r");
    if (c.state == "inactive") device.Press(ConsoleInput::BreakSignal());
    for (const ConsoleInput& ask : asks) {
      if (c.state == "after output") {
        device.QueueForPoll(ask);
      } else {
        device.Press(ask);
      }
    }
    // Needed by the error box case, which ends with 106. Elsewhere it has no effect; the inactive
    // window ends when the script runs out.
    device.Press(ConsoleInput::BoxOk());
    Console console(device, "/bin/p");
    const int exitCode = console.Run([](Console& c) {
      c.WriteText("a");
      // C++ leaves open which read runs first, but both yield 7, so the sum is the same.
      const int sum = c.ReadInt(At(0x000B)) + c.ReadInt(At(0x000C));
      c.CloseConsole(sum);
    });
    EXPECT_EQ(exitCode, c.exitCode) << c.state;
    EXPECT_EQ(device.requests, c.requests) << c.state;
  }
}

TEST(ConsolePolicyTest, TheDeviceIsToldWhenTheDialogueWaitsForAKeyAndWhenABreakStoppedIt) {
  ScriptedDevice device;
  device.Type("1");
  device.Press(ConsoleInput::BreakSignal());
  Console console(device, "/bin/p");
  console.Run([](Console& c) {
    c.WriteText("a");
    c.ReadInt(At(0x000D));
  });
  // The phase is reported for each wait, not just when it changes: one wait takes "1", the next
  // meets the break.
  EXPECT_THAT(device.phases, ElementsAre(DialoguePhase::kRunning, DialoguePhase::kWaitingForKey,
                                         DialoguePhase::kWaitingForKey, DialoguePhase::kInactive));
}

TEST(ConsolePolicyTest, TheViewFollowsTheCursorAndMovesInCells) {
  ScriptedDevice device;
  device.visibleCells = {10, 40};
  device.Press(ConsoleInput::Key(NamedKey::kHome));
  device.Press(ConsoleInput::Key(NamedKey::kDown));
  device.Press(ConsoleInput::ViewAt(4, 7));
  device.Press(ConsoleInput::Key(NamedKey::kEnd));
  device.Type("\r");
  Console console(device, "/bin/p");
  console.Run([&](Console& c) {
    // Twenty blank lines put the cursor on row 20. With 10 rows and 40 columns in view, the view
    // that just holds row 20, column 50 starts at 20 - 9 = 11 and 50 - 39 = 11.
    for (int row = 0; row < 20; ++row) c.WriteBlankLine();
    c.WriteText(std::string(50, 'x'));
    c.SkipLine();
  });
  // The prompt's cursor at row 20, column 50; Home, Down, a scroll bar, End, then Enter's new row.
  const std::vector<std::string> last(device.viewCorners.end() - 6, device.viewCorners.end());
  // Enter moves the cursor to row 21, column 0, so the top becomes 21 - 9 = 12 and the left edge
  // returns to 0.
  EXPECT_EQ(last, (std::vector<std::string>{"11,11", "0,0", "1,0", "4,7", "11,11", "12,0"}));
}

TEST(ConsolePolicyTest, AResizeFitsTheViewAgainAroundTheCursor) {
  ScriptedDevice device;
  device.visibleCells = {5, 20};
  device.Press(ConsoleInput::Key(NamedKey::kHome));
  device.Press(ConsoleInput::Resized());
  Console console(device, "/bin/p");
  console.Run([&](Console& c) {
    for (int row = 0; row < 12; ++row) c.WriteBlankLine();
    // Changed once the lines are written, so they are laid out at the old size and the resize
    // event finds the new one. Home has moved the view to the top by then; fitting row 12 into 10
    // rows gives 12 - 9 = 3.
    device.visibleCells = {10, 80};
    c.SkipLine();
  });
  EXPECT_EQ(device.viewCorners.back(), "3,0");
}

}  // namespace
}  // namespace korvadel

namespace korvadel {
namespace {

// A run of text a device has at hand is typed as its keys would be, the line keeping at most 126.
TEST(ConsolePolicyTest, ARunOfTypedTextIsTypedAsItsKeys) {
  struct Case {
    std::u32string run;
    std::string line;
    int drops;  // of what a full line refuses, asked of the device
  };
  const std::vector<Case> cases = {
      {U"2345", "12345", 0},
      {U"\u00E9\u20AC\u4E2D", "1\xE9\x80", 0},  // Windows-1252 codes; one it lacks is dropped
      {std::u32string(125, U'7'), "1" + std::string(125, '7'), 1},
      {std::u32string(200, U'7'), "1" + std::string(125, '7'), 1},
  };
  for (const Case& c : cases) {
    ScriptedDevice device;
    device.Type("1");
    device.typedRun = c.run;
    device.Type("\r");
    std::string line;
    Console console(device, "/bin/p");
    console.Run([&](Console& console) { line = console.ReadText(255); });
    EXPECT_EQ(line, c.line);
    EXPECT_TRUE(device.typedRun.empty());
    EXPECT_EQ(device.drops, c.drops);
  }
}

}  // namespace
}  // namespace korvadel
