/*
 * Asks for an operation and two whole numbers, then prints the calculation and its result between
 * banner and footer. The typed choice is looked up in a table whose row supplies both the
 * operation and the sign printed in the answer, so the two cannot disagree. Operands and
 * whole-number results are kept to 16 signed bits, while division gives a real.
 */
#include "reckon_dialogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame.h"
#include "real.h"
#include "reckon_frame_texts.h"

namespace korvadel {

namespace {
enum class Operation { kAddition, kSubtraction, kMultiplication, kDivision };

struct OperationRow {
  std::string_view choice;
  Operation operation;
  std::string_view operatorText;
};

// Tested in this order; a choice must equal one of them exactly.
constexpr std::array<OperationRow, 8> kOperations = {{
    {"A", Operation::kAddition, " + "},
    {"a", Operation::kAddition, " + "},
    {"M", Operation::kSubtraction, " - "},
    {"m", Operation::kSubtraction, " - "},
    {"U", Operation::kMultiplication, " x "},
    {"u", Operation::kMultiplication, " x "},
    {"D", Operation::kDivision, " / "},
    {"d", Operation::kDivision, " / "},
}};

// Returns a pointer into the constant table, or null when nothing matches. Case is covered by
// separate rows, and an empty line, "AB" or "a " matches none.
const OperationRow* FindOperation(const std::string& choice) {
  for (const OperationRow& row : kOperations) {
    if (choice == row.choice) return &row;
  }
  return nullptr;
}

// Two's complement wrap-around into -32768..32767.
std::int16_t Wrap16(std::int32_t value) { return static_cast<std::int16_t>(value); }

// The operands widen to int before the arithmetic, so even -32768 * -32768 fits before Wrap16 cuts
// it down. 30000 + 10000 gives -25536, and 300 * 300 gives 24464.
Real Calculate(Operation operation, std::int16_t first, std::int16_t second) {
  switch (operation) {
    case Operation::kAddition:
      return Wrap16(first + second);
    case Operation::kSubtraction:
      return Wrap16(first - second);
    case Operation::kMultiplication:
      return Wrap16(first * second);
    case Operation::kDivision:
      // The first operand becomes a real before dividing, so 7 / 2 is 3.5 and not 3.
      return StatementReal(At(0x0036), first) / second;
  }
  return Real();
}
}  // namespace

void RunReckon(Console& console) {
  const FrameTexts& frame = ReckonFrameTexts();
  ShowBanner(console, frame);

  console.WriteText("What do you want to do? ( [A]ddition / [M]inus / M[u]ltiple) / [D]ivision )");
  console.EndLine();
  const std::string choice = console.ReadText(255);
  console.SkipLine();
  console.WriteBlankLine();

  const OperationRow* row = FindOperation(choice);
  if (row == nullptr) {
    console.WriteBlankLine();
    console.WriteBlankLine();
    console.WriteText("You Cannot use \" " + choice + " \"");
    console.EndLine();
    console.WriteBlankLine();
    ShowFooter(console, frame, "Press Close Button [X] to Exit ...");
  }

  console.WriteText("1st Numeric Value  :  ");
  // ReadInt's value is taken as signed 16 bits: 65535 becomes -1 and 40000 becomes -25536. The
  // answer line prints this wrapped number, not the one typed.
  const std::int16_t first = Wrap16(console.ReadInt(At(0x0051)));
  console.SkipLine();
  console.WriteText("2nd Numeric Value  : ");
  const std::int16_t second = Wrap16(console.ReadInt(At(0x0054)));
  console.SkipLine();

  const Real result = Calculate(row->operation, first, second);
  console.WriteBlankLine();
  console.WriteText("Answer is :   (");
  console.WriteInt(first, 0);
  console.WriteText(row->operatorText);
  console.WriteInt(second, 0);
  console.WriteText(") = ");
  // Two decimals for every operation, so a whole result such as 5 shows as 5.00, in a field 9
  // wide.
  console.WriteFixed(result, 9, 2);
  console.EndLine();
  console.WriteBlankLine();
  console.WriteBlankLine();
  ShowFooter(console, frame, frame.exitPrompt);
}

}  // namespace korvadel
