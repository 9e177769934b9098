// The built program, driven through the stream device as a script would drive it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "program_runner.h"
#include "reckon_test_facts.h"

namespace korvadel {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

const std::string kQuestion =
    "What do you want to do? ( [A]ddition / [M]inus / M[u]ltiple) / [D]ivision )";
// The prompts differ in their spacing: two spaces follow the first colon, one the second.
const std::string kFirstPrompt = "1st Numeric Value  :  ";
const std::string kSecondPrompt = "2nd Numeric Value  : ";

// The reads of the first and second number and the division: a user's script may match these.
const std::string kFirstNumberError = "Runtime error 106 at DC1B:0051.\n";
const std::string kSecondNumberError = "Runtime error 106 at DC1B:0054.\n";
const std::string kDivisionError = "Runtime error 200 at DC1B:0036.\n";

// Puts the banner and footer rows around the dialogue. The prompt is a parameter because a refused
// choice ends on a different one than an answer does.
std::vector<std::string> Screen(const std::vector<std::string>& dialogue,
                                const std::string& prompt) {
  return FramedRows(kReckonFrame, dialogue, prompt);
}

ProgramResult Reckon(const std::string& input) { return RunProgram(RECKON_PATH, input); }

TEST(ReckonTest, AddsTwoNumbersOnTheWholeScreen) {
  // The last, empty line is the Enter for the exit prompt.
  const ProgramResult result = Reckon("A\n12\n30\n\n");
  EXPECT_EQ(Rows(result.out),
            Screen({kQuestion, "A", " ", kFirstPrompt + "12", kSecondPrompt + "30", " ",
                    "Answer is :   (12 + 30) =     42.00", " ", " "},
                   "Press [ENTER] to Exit ..."));
  // The final Enter adds its line end after the prompt; when the input ends there instead, the
  // output stops at the prompt itself.
  EXPECT_THAT(result.out, EndsWith("Press [ENTER] to Exit ...\n"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(ReckonTest, AnswersEachOperation) {
  struct Case {
    std::string input;
    std::string answer;
  };
  // Sums, differences and products wrap to signed 16 bits: 255 x 257 is 65535, shown as -1, and
  // 256 x 256 is 65536, shown as 0. Typed numbers wrap the same way, so 65535 is read as -1.
  // Division gives a real, so -32768 / -1 is 32768.00, and 1 / -300 rounds to zero but keeps its
  // minus sign, while 0 / -5 has none. The last cases cover $ for hexadecimal, text after the
  // first token, skipped blank lines, CR LF line ends and Backspace.
  const std::vector<Case> cases = {
      {"a\n12\n30\n", "(12 + 30) =     42.00"},
      {"A\n32767\n1\n", "(32767 + 1) = -32768.00"},
      {"M\n-32768\n1\n", "(-32768 - 1) =  32767.00"},
      {"m\n5\n7\n", "(5 - 7) =     -2.00"},
      {"U\n255\n257\n", "(255 x 257) =     -1.00"},
      {"u\n256\n256\n", "(256 x 256) =      0.00"},
      {"D\n7\n2\n", "(7 / 2) =      3.50"},
      {"d\n-7\n2\n", "(-7 / 2) =     -3.50"},
      {"D\n1\n3\n", "(1 / 3) =      0.33"},
      {"D\n2\n3\n", "(2 / 3) =      0.67"},
      {"D\n-32768\n-1\n", "(-32768 / -1) =  32768.00"},
      {"D\n1\n-300\n", "(1 / -300) =     -0.00"},
      {"D\n0\n-5\n", "(0 / -5) =      0.00"},
      {"A\n32768\n0\n", "(-32768 + 0) = -32768.00"},
      {"A\n65535\n65536\n", "(-1 + 0) =     -1.00"},
      {"A\n$FF\n-$a\n", "(255 + -10) =    245.00"},
      {"A\n12 and more\n\n  \n30\n", "(12 + 30) =     42.00"},
      {"A\r\n1\r\n2\r\n", "(1 + 2) =      3.00"},
      {"A\n9x\b\b1\n2\n", "(1 + 2) =      3.00"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Reckon(c.input + "\n");
    EXPECT_THAT(result.out, HasSubstr("\nAnswer is :   " + c.answer + "\n")) << c.input;
    EXPECT_EQ(result.exitCode, 0) << c.input;
  }
}

TEST(ReckonTest, RefusesAnyOtherChoice) {
  // The choice is compared as a whole line, so a space before or after the letter is enough to
  // refuse it. The last one is a letter outside ASCII, which must come back as the same UTF-8
  // bytes.
  for (const std::string choice : {"A ", " A", "Add", "x", "", "\xC3\xA5"}) {
    const ProgramResult result = Reckon(choice + "\n\n");
    // An empty choice leaves two spaces between the quotes.
    const std::string refusal = "You Cannot use \" " + choice + " \"";
    EXPECT_EQ(Rows(result.out), Screen({kQuestion, choice, " ", " ", " ", refusal, " "},
                                       "Press Close Button [X] to Exit ..."))
        << choice;
    EXPECT_EQ(result.exitCode, 0);
  }
}

TEST(ReckonTest, ABadNumberEndsTheRunWithError106) {
  struct Case {
    std::string input;
    std::string lastRow;
    std::string error;
  };
  // 2147483648 is one more than a signed 32-bit integer holds and is refused, whereas 65536 in the
  // cases above is accepted and wraps to 0. The address in the message tells which of the two
  // reads failed.
  const std::vector<Case> cases = {
      {"A\n12abc\n5\n\n", kFirstPrompt + "12abc", kFirstNumberError},
      {"a\n-\n", kFirstPrompt + "-", kFirstNumberError},
      {"A\n2147483648\n", kFirstPrompt + "2147483648", kFirstNumberError},
      {"A\n1\n1.5\n\n", kSecondPrompt + "1.5", kSecondNumberError},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Reckon(c.input);
    // Nothing follows the refused line, neither an answer nor a footer, and input left over goes
    // unused.
    EXPECT_THAT(result.out, EndsWith("\n" + c.lastRow + "\n")) << c.input;
    EXPECT_EQ(result.err, c.error) << c.input;
    EXPECT_EQ(result.exitCode, 106);
  }
}

TEST(ReckonTest, DivisionByZeroEndsWithError200AfterTheSecondNumber) {
  // 0 / 0 must end just as 5 / 0 does.
  for (const std::string first : {"5", "0"}) {
    const ProgramResult result = Reckon("D\n" + first + "\n0\n\n");
    EXPECT_THAT(result.out, EndsWith("\n" + kSecondPrompt + "0\n"));
    EXPECT_EQ(result.err, kDivisionError);
    EXPECT_EQ(result.exitCode, 200);
  }
}

TEST(ReckonTest, EndOfInputClosesTheWindowWith255) {
  struct Case {
    std::string input;
    std::string outputEnd;  // the screen as the close left it
  };
  // Each case stops the input at a later read: the choice, the first number, the second, then the
  // exit prompt after an answer and after a refusal. Even with the answer already shown, an exit
  // prompt without its Enter gives 255.
  const std::vector<Case> cases = {
      {"", kQuestion + "\n"},
      {"A\n", "\nA\n \n" + kFirstPrompt},
      {"A\n12\n", "\n" + kSecondPrompt},
      {"A\n12\n30\n", "\nPress [ENTER] to Exit ..."},
      {"x\n", "\nPress Close Button [X] to Exit ..."},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Reckon(c.input);
    EXPECT_THAT(result.out, EndsWith(c.outputEnd)) << c.input;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 255);
  }
}

TEST(ReckonTest, ALastLineWithoutItsLineEndIsStillALine) {
  struct Case {
    std::string input;
    int exitCode;  // 255 when the input ended at the exit prompt, 0 when a last line ended it
  };
  // In the first case "30" is still taken as the second number and the exit prompt then finds no
  // input; in the second "bye" serves as the Enter.
  for (const Case& c : std::vector<Case>{{"A\n12\n30", 255}, {"A\n12\n30\nbye", 0}}) {
    const ProgramResult result = Reckon(c.input);
    EXPECT_THAT(result.out,
                HasSubstr("\n" + kSecondPrompt + "30\n \nAnswer is :   (12 + 30) =     42.00\n"))
        << c.input;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, c.exitCode) << c.input;
  }
}

TEST(ReckonTest, ABreakKeyStopsTheDialogueUntilTheInputEnds) {
  // The literal is split because a hex escape takes in every hex digit after it: "\x032" would be
  // the single character '2'.
  const ProgramResult result = Reckon(
      "A\n1\x03"
      "2\n30\n\n");
  // The 1 typed before the break is absent, and the lines after it bring no second prompt.
  EXPECT_THAT(result.out, EndsWith("\n" + kFirstPrompt));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 255);
}

TEST(ReckonTest, SigintIsABreakAndSigtermOrSighupCloseTheWindow) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    RunningProgram program(RECKON_PATH);
    program.Send("A\n");
    // The signal must arrive while the program waits for the first number; sent earlier, it could
    // hit the program before the dialogue has got that far.
    ASSERT_TRUE(program.WaitForOutput(kFirstPrompt));
    program.Signal(signal);
    // After a break these lines must go unanswered, so the output still ends at the first prompt.
    // The other two signals close the program by themselves and need no input.
    if (signal == SIGINT) program.Send("12\n30\n\n");
    const ProgramResult result = program.Finish();
    EXPECT_THAT(result.out, EndsWith("\n" + kFirstPrompt)) << signal;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 255);
  }
}

}  // namespace
}  // namespace korvadel
