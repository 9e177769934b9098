/*
 * Checks the generated SVG as exact text, using a small mark made up for the test rather than a
 * real program's. The leading comment is checked only for the program's name, while everything
 * from the svg tag on must match to the character.
 */
#include "launcher_icon.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace korvadel {
namespace {

TEST(LauncherIconTest, DrawsTheFrameThenEachShapeOfTheMark) {
  // One shape of each kind, with fractional sizes and a colour that starts with zeros, so number
  // and colour formatting are covered too.
  constexpr std::array<IconShape, 3> kMark = {{
      {IconShape::Kind::kRect, 28, 22, 36, 44.5, 4, 0x1C1C1C},
      {IconShape::Kind::kDisc, 32, 44, 6.5, 0, 0, 0xD0211B},
      {IconShape::Kind::kRing, 32, 35.5, 13, 0, 2.5, 0x0050C8},
  }};
  const std::string svg = LauncherIconSvg("thermo", kMark);
  EXPECT_NE(svg.substr(0, svg.find('\n')).find("thermo's mark"), std::string::npos);
  // The first four rectangles come from kIconFrame, so a change to the frame must be repeated
  // here. The last three are kMark in its own order.
  EXPECT_EQ(svg.substr(svg.find("<svg")),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
            "viewBox=\"0 0 64 64\">\n"
            "  <rect x=\"4\" y=\"8\" width=\"56\" height=\"48\" rx=\"5\" fill=\"#2b3a55\"/>\n"
            "  <rect x=\"4\" y=\"8\" width=\"56\" height=\"9\" rx=\"5\" fill=\"#41577f\"/>\n"
            "  <rect x=\"4\" y=\"13\" width=\"56\" height=\"4\" fill=\"#41577f\"/>\n"
            "  <rect x=\"8\" y=\"19\" width=\"48\" height=\"33\" fill=\"#fbfbf6\"/>\n"
            "  <rect x=\"28\" y=\"22\" width=\"8\" height=\"22.5\" rx=\"4\" fill=\"#1c1c1c\"/>\n"
            "  <circle cx=\"32\" cy=\"44\" r=\"6.5\" fill=\"#d0211b\"/>\n"
            "  <circle cx=\"32\" cy=\"35.5\" r=\"13\" fill=\"none\" stroke=\"#0050c8\" "
            "stroke-width=\"2.5\"/>\n"
            "</svg>\n");
}

}  // namespace
}  // namespace korvadel
