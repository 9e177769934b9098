/*
 * Paints flat shapes into RGBA bytes, the shared frame first and the mark over it. Shapes lie in a
 * square 64 units a side, scaled to the size asked for. Each pixel is sampled at sixteen points:
 * the samples' mean gives its colour and their coverage its alpha.
 */
#include "program_icon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvadel {

namespace {
using Kind = IconShape::Kind;

bool Inside(const IconShape& shape, double x, double y) {
  switch (shape.kind) {
    case Kind::kRect: {
      if (x < shape.a || x > shape.c || y < shape.b || y > shape.d) return false;
      // Beyond a rounded corner's centre, within its radius.
      const double r = shape.radius;
      // Both distances are 0 between the corner centres, so the straight edges pass whatever the
      // radius. With a at 0, radius 2 and x at 1, dx is 1.
      const double dx = std::max({shape.a + r - x, x - (shape.c - r), 0.0});
      const double dy = std::max({shape.b + r - y, y - (shape.d - r), 0.0});
      return dx * dx + dy * dy <= r * r;
    }
    case Kind::kDisc:
      return std::hypot(x - shape.a, y - shape.b) <= shape.c;
    case Kind::kRing:
      // Here the radius is the band's full width, centred on the circle: c 10 and radius 4 cover
      // distances 8 to 12.
      return std::abs(std::hypot(x - shape.a, y - shape.b) - shape.c) <= shape.radius / 2;
  }
  return false;
}

// The colour at a point, the last shape painted there winning; none outside every shape.
std::optional<std::uint32_t> ColourAt(const std::vector<IconShape>& shapes, double x, double y) {
  std::optional<std::uint32_t> colour;
  for (const IconShape& shape : shapes) {
    if (Inside(shape, x, y)) colour = shape.rgb;
  }
  return colour;
}
}  // namespace

std::vector<std::uint8_t> ProgramIconRgba(std::span<const IconShape> mark, int size) {
  std::vector<IconShape> shapes(kIconFrame.begin(), kIconFrame.end());
  shapes.insert(shapes.end(), mark.begin(), mark.end());
  // Four by four samples a pixel smooth the edges.
  constexpr int kSamples = 4;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(size) * size * 4);
  // Shape units to a pixel: 4 at size 16, which puts the first sample 0.5 units in.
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
      // Divided by the covered samples alone, so that the colour is not premultiplied and edges do
      // not darken; the test keeps 0 / 0 out.
      for (const double sum : sums) {
        pixels.push_back(covered == 0 ? 0 : static_cast<std::uint8_t>(std::lround(sum / covered)));
      }
      // Rounds down: 8 of 16 samples give 127.
      pixels.push_back(static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples)));
    }
  }
  return pixels;
}

}  // namespace korvadel
