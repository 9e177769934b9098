// The built program, driven through the stream device as a script would drive it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "program_runner.h"
#include "thermo_test_facts.h"

namespace korvadel {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// The prompt, rule and label are spelled out again here, so a changed character in the dialogue
// fails these tests.
const std::string kPrompt = "Enter Temperature in Fahrenheit     : ";
const std::string kRule(50, '=');
const std::string kResultLabel = "Temperature in Celcius        : ";

ProgramResult Thermo(const std::string& input) { return RunProgram(THERMO_PATH, input); }

TEST(ThermoTest, ConvertsOnTheWholeScreenInUtf8) {
  // The first line end finishes the number and the second answers the exit prompt, which lets the
  // program end with 0.
  const ProgramResult result = Thermo("212\n\n");
  // The typed 212 is expected in the output because input is echoed, and a blank line comes out as
  // a single space.
  const std::vector<std::string> rows =
      FramedRows(kThermoFrame, {kPrompt + "212", " ", kRule, kResultLabel + "100.00", kRule, " "},
                 "Press [ENTER] to Exit ...");
  EXPECT_EQ(Rows(result.out), rows);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(ThermoTest, PrintsCelsiusInFiveColumnsWithTwoDecimals) {
  struct Case {
    std::string fahrenheit;
    std::string celsius;
  };
  // 33 gives 5 / 9, printed as 0.56 with one space of padding to fill five columns, while wider
  // results simply run past them. 31.995 gives about -0.003, which rounds to zero but keeps its
  // minus sign. Blank lines before the number are skipped, and a lone point reads as zero.
  const std::vector<Case> cases = {
      {"32", " 0.00"},      {"50", "10.00"},     {"-40", "-40.00"},
      {"0", "-17.78"},      {"98.6", "37.00"},   {"33", " 0.56"},
      {"31", "-0.56"},      {"31.995", "-0.00"}, {"\n \n212 F", "100.00"},
      {"+.5e2", "10.00"},   {".", "-17.78"},     {"1E30", "555555555550000000000000000000.00"},
      {"-1e-39", "-17.78"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Thermo(c.fahrenheit + "\n\n");
    // The line ends on both sides make this match a whole line, so missing or extra padding fails.
    EXPECT_THAT(result.out, HasSubstr("\n" + kResultLabel + c.celsius + "\n")) << c.fahrenheit;
    EXPECT_EQ(result.exitCode, 0) << c.fahrenheit;
  }
}

TEST(ThermoTest, ANumberThatCannotBeReadEndsWithError106AtOnce) {
  // 2E38 is already too large to read, whereas 1E38 reads well and fails only later, in the
  // multiplication.
  for (const std::string input : {"abc", "1E39", "12abc", "-", "2E38", "1.5.5"}) {
    const ProgramResult result = Thermo(input + "\n\n");
    // Nothing may follow the echoed line, neither a result nor a footer.
    EXPECT_THAT(result.out, EndsWith("\n" + kPrompt + input + "\n")) << input;
    EXPECT_EQ(result.err, "Runtime error 106 at 54E0:0011.\n") << input;
    EXPECT_EQ(result.exitCode, 106);
  }
}

TEST(ThermoTest, AnOverflowingProductEndsWithError205) {
  // Both values can be read, but times 5 they reach about 5E38 and -2E38, outside the Real range
  // before the division by 9 could bring them back.
  for (const std::string input : {"1E38", "-4E37"}) {
    const ProgramResult result = Thermo(input + "\n\n");
    EXPECT_THAT(result.out, EndsWith("\n" + kPrompt + input + "\n")) << input;
    EXPECT_EQ(result.err, "Runtime error 205 at 54E0:0015.\n") << input;
    EXPECT_EQ(result.exitCode, 205);
  }
}

TEST(ThermoTest, ALastLineWithoutItsLineEndIsStillALine) {
  const ProgramResult result = Thermo("98.6");
  EXPECT_THAT(result.out,
              HasSubstr("\n" + kPrompt + "98.6\n \n" + kRule + "\n" + kResultLabel + "37.00\n"));
  EXPECT_THAT(result.out, EndsWith("\nPress [ENTER] to Exit ..."));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 255);  // the input ended at the exit prompt
}

TEST(ThermoTest, EndOfInputOrABreakAtAPromptEndsWith255) {
  // The first input ends at the number prompt, the second at the exit prompt. The break literal is
  // split because \x would otherwise take the digits 98 into the same escape.
  for (const std::string input : {"", "98.6\n",
                                  "\x03"
                                  "98.6\n\n"}) {
    const ProgramResult result = Thermo(input);
    EXPECT_EQ(result.exitCode, 255) << input;
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
}  // namespace korvadel
