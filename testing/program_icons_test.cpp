// Each program's window icon, from its own mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "every_icon_mark.h"
#include "program_icon.h"

namespace korvadel {
namespace {

TEST(ProgramIconTest, EachProgramHasAnIconOfItsOwnWithClearCorners) {
  constexpr int kSize = 32;
  std::vector<std::vector<std::uint8_t>> icons;
  for (const auto& [program, mark] : kEveryIconMark) {
    const std::vector<std::uint8_t> icon = ProgramIconRgba(mark, kSize);
    // Stops the test on a wrong size, because the reads of alpha below index into these 4096
    // bytes.
    ASSERT_EQ(icon.size(), std::size_t{kSize * kSize * 4}) << program;
    // Four bytes a pixel, alpha last: (31, 31) gives (31 * 32 + 31) * 4 + 3 = 4095, the final
    // byte.
    const auto alpha = [&](int x, int y) { return icon[(y * kSize + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0) << program;
    EXPECT_EQ(alpha(kSize - 1, kSize - 1), 0) << program;
    EXPECT_EQ(alpha(kSize / 2, kSize / 2), 255) << program;
    // Counted before the icon is added, so it is compared with earlier icons and not itself.
    EXPECT_EQ(std::count(icons.begin(), icons.end(), icon), 0) << program;
    icons.push_back(icon);
  }
  EXPECT_EQ(std::count(icons.begin(), icons.end(), ProgramIconRgba({}, kSize)), 0);  // no mark
}

}  // namespace
}  // namespace korvadel
