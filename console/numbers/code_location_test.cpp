#include "code_location.h"

#include <gtest/gtest.h>

#include "real.h"
#include "run_failure.h"

namespace korvadel {
namespace {

TEST(CodeLocationTest, LinesDifferAndTheFileIsOneSegment) {
  const CodeLocation first = CodeLocation::Current();
  const CodeLocation second = CodeLocation::Current();
  EXPECT_NE(first.Offset(), second.Offset());
  EXPECT_EQ(first.Segment(), second.Segment());
}

TEST(CodeLocationTest, AnOperatorFaultNamesTheLineThatUsesIt) {
  const Real zero;
  const unsigned expectedLine = __LINE__ + 2;
  try {
    (void)(Real(5) / zero);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.number, kDivisionByZero);
    EXPECT_EQ(failure.where.line, expectedLine);
    EXPECT_EQ(failure.where.Offset(), expectedLine);
    EXPECT_EQ(failure.where.Segment(), CodeLocation::Current().Segment());
  }
}

}  // namespace
}  // namespace korvadel
