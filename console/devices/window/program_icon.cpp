/*
 * Renders a program's icon from a few flat shapes, without reading an image. The frame's shapes
 * come first and the program's mark, looked up by name, is appended, so the mark paints over the
 * frame. Each pixel is sampled at sixteen points; the samples that hit a shape give its colour,
 * and their share of the sixteen gives its alpha.
 */
#include "program_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace korvadel {

namespace {
// The shapes on a 64-unit square, as in desktop/<program>.svg.
struct Shape {
  enum class Kind { kRect, kDisc, kRing } kind;
  // A disc or ring leaves `d` unused, and a disc `radius` too; the tables fill them with 0.
  double a, b, c, d;  // a rect's corners (and `radius`); a disc's or ring's centre and radius
  double radius;      // a rect's rounded corners; a ring's width
  std::uint32_t rgb;
};
using Kind = Shape::Kind;

// Order matters, as later shapes cover earlier ones: the third rect squares off the second's
// rounded lower corners, so the strip ends straight at y = 17.
constexpr std::array<Shape, 4> kFrame = {{
    {Kind::kRect, 4, 8, 60, 56, 5, 0x2B3A55},
    {Kind::kRect, 4, 8, 60, 17, 5, 0x41577F},
    {Kind::kRect, 4, 13, 60, 17, 0, 0x41577F},
    {Kind::kRect, 8, 19, 56, 52, 0, 0xFBFBF6},
}};

// Built once, on the first call; the transparent std::less<> lets a string_view be looked up
// without making a std::string.
const std::map<std::string, std::vector<Shape>, std::less<>>& Marks() {
  static const std::map<std::string, std::vector<Shape>, std::less<>> marks = {
      {"reckon",
       {{Kind::kRect, 13, 33, 29, 37, 0, 0x1C1C1C},
        {Kind::kRect, 19, 27, 23, 43, 0, 0x1C1C1C},
        {Kind::kRect, 35, 29, 51, 33, 0, 0x0050C8},
        {Kind::kRect, 35, 37, 51, 41, 0, 0x0050C8}}},
      {"thermo",
       {{Kind::kRect, 28, 22, 36, 44, 4, 0x1C1C1C},
        {Kind::kDisc, 32, 44, 6.5, 0, 0, 0x1C1C1C},
        {Kind::kRect, 30, 30, 34, 44, 0, 0xD0211B},
        {Kind::kDisc, 32, 44, 4.5, 0, 0, 0xD0211B}}},
      {"clockset",
       {{Kind::kRing, 32, 35.5, 13, 0, 2.5, 0x1C1C1C},
        {Kind::kRect, 30.5, 26, 33.5, 37, 0, 0x1C1C1C},
        {Kind::kRect, 30.5, 34, 41, 37, 0, 0x0050C8}}},
      {"omenday",
       {{Kind::kDisc, 32, 35.5, 7.5, 0, 0, 0xE8A317},
        {Kind::kDisc, 32, 23.5, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 32, 47.5, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 20, 35.5, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 44, 35.5, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 23.5, 27, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 40.5, 27, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 23.5, 44, 2, 0, 0, 0xE8A317},
        {Kind::kDisc, 40.5, 44, 2, 0, 0, 0xE8A317}}},
  };
  return marks;
}

bool Inside(const Shape& shape, double x, double y) {
  switch (shape.kind) {
    case Kind::kRect: {
      if (x < shape.a || x > shape.c || y < shape.b || y > shape.d) return false;
      // Beyond a rounded corner's centre, within its radius.
      const double r = shape.radius;
      // Both distances are 0 away from the corners, so only a corner can fail the test. In the
      // frame's first rect the point (5, 9) gives dx = dy = 4, and 32 > 25 puts it outside.
      const double dx = std::max({shape.a + r - x, x - (shape.c - r), 0.0});
      const double dy = std::max({shape.b + r - y, y - (shape.d - r), 0.0});
      return dx * dx + dy * dy <= r * r;
    }
    case Kind::kDisc:
      return std::hypot(x - shape.a, y - shape.b) <= shape.c;
    case Kind::kRing:
      // The width straddles the radius: 13 with a width of 2.5 covers distances from 11.75 to
      // 14.25.
      return std::abs(std::hypot(x - shape.a, y - shape.b) - shape.c) <= shape.radius / 2;
  }
  return false;
}

// The colour at a point, the last shape painted there winning; none outside every shape.
std::optional<std::uint32_t> ColourAt(const std::vector<Shape>& shapes, double x, double y) {
  std::optional<std::uint32_t> colour;
  for (const Shape& shape : shapes) {
    if (Inside(shape, x, y)) colour = shape.rgb;
  }
  return colour;
}
}  // namespace

std::vector<std::uint8_t> ProgramIconRgba(std::string_view program, int size) {
  std::vector<Shape> shapes(kFrame.begin(), kFrame.end());
  if (const auto mark = Marks().find(program); mark != Marks().end()) {
    shapes.insert(shapes.end(), mark->second.begin(), mark->second.end());
  }
  // Four by four samples a pixel smooth the edges.
  constexpr int kSamples = 4;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(size) * size * 4);
  // Shape units per pixel: at size 32 it is 2, so the first pixel's samples lie at 0.25, 0.75,
  // 1.25 and 1.75.
  const double unit = 64.0 / size;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double sums[3] = {0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const auto colour = ColourAt(shapes, (px + (sx + 0.5) / kSamples) * unit,
                                       (py + (sy + 0.5) / kSamples) * unit);
          if (!colour) continue;
          ++covered;
          for (int channel = 0; channel < 3; ++channel) {
            sums[channel] += (*colour >> (16 - 8 * channel)) & 0xFF;
          }
        }
      }
      // Dividing by the covered samples alone keeps an edge pixel's colour from darkening towards
      // black; alpha carries the partial cover instead. A pixel with none covered must skip the
      // division.
      for (const double sum : sums) {
        pixels.push_back(covered == 0 ? 0 : static_cast<std::uint8_t>(std::lround(sum / covered)));
      }
      // Eight samples of sixteen give 127, all sixteen give 255.
      pixels.push_back(static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples)));
    }
  }
  return pixels;
}

}  // namespace korvadel
