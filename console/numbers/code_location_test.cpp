/*
 * Checks that a location identifies its file without the directory and its statement by number,
 * and that a failure late in a chain of Real operations still reports the location the chain began
 * with.
 */
#include "code_location.h"

#include <gtest/gtest.h>

#include "real.h"
#include "run_failure.h"

namespace korvadel {
namespace {

TEST(CodeLocationTest, TheOffsetIsTheStatementsNumberAndTheSegmentItsFile) {
  const CodeLocation first = At(0x0100);

  const CodeLocation second = At(0xFFFF);
  EXPECT_EQ(first.Offset(), 0x0100);
  EXPECT_EQ(second.Offset(), 0xFFFF);
  EXPECT_EQ(first.Segment(), second.Segment());
  EXPECT_EQ(first.Segment(), (CodeLocation{"/elsewhere/code_location_test.cpp", 1}.Segment()));
  EXPECT_NE(first.Segment(), (CodeLocation{"code_location.cpp", 1}.Segment()));
}

TEST(CodeLocationTest, EveryStepOfAComputingStatementFailsAtItsNumber) {
  const Real zero;
  // (5 + 1) * 2 succeeds, so the failure comes from the third operation, two results after the
  // location was given.
  try {
    (void)((StatementReal(At(0x0200), 5) + 1) * 2 / zero);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.number, kDivisionByZero);
    EXPECT_EQ(failure.where.Offset(), 0x0200);
    EXPECT_EQ(failure.where.Segment(), At(0x0201).Segment());
  }
}

}  // namespace
}  // namespace korvadel
