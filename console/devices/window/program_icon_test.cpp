/*
 * Draws the icons of several programs at one size and checks that each has clear corners, an
 * opaque middle and pixels unlike the others'.
 */
#include "program_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korvadel {
namespace {

TEST(ProgramIconTest, EachProgramHasAnIconOfItsOwnWithClearCorners) {
  constexpr int kSize = 32;
  std::vector<std::vector<std::uint8_t>> icons;
  for (const std::string program : {"reckon", "thermo", "clockset", "omenday"}) {
    const std::vector<std::uint8_t> icon = ProgramIconRgba(program, kSize);
    ASSERT_EQ(icon.size(), std::size_t{kSize * kSize * 4}) << program;
    // Alpha is the last of a pixel's four bytes: for (16, 16) that is byte (16 * 32 + 16) * 4 + 3
    // = 2115.
    const auto alpha = [&](int x, int y) { return icon[(y * kSize + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0) << program;
    EXPECT_EQ(alpha(kSize - 1, kSize - 1), 0) << program;
    EXPECT_EQ(alpha(kSize / 2, kSize / 2), 255) << program;
    EXPECT_EQ(std::count(icons.begin(), icons.end(), icon), 0) << program;
    icons.push_back(icon);
  }
  EXPECT_EQ(std::count(icons.begin(), icons.end(), ProgramIconRgba("other", kSize)), 0);
}

}  // namespace
}  // namespace korvadel
