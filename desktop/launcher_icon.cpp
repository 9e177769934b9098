/*
 * Turns a program's mark into a complete SVG document, returned as one string. The shared frame
 * shapes and then the mark's shapes each pass through the same per-shape conversion, which builds
 * one element from text-formatted numbers and colour. Nothing is kept between calls.
 */
#include "launcher_icon.h"

#include <cstdint>
#include <cstdio>

namespace korvadel {

namespace {
// Shortest form: 4, 35.5.
std::string Number(double value) {
  // %g drops trailing zeros and keeps six significant digits, so 44.5 - 22 is written as 22.5 and
  // 8.0 as 8.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Colour(std::uint32_t rgb) {
  // Exactly full: '#', six digits and the terminator. The mask keeps the digits to six, and the
  // zero padding keeps 0x0050C8 as #0050c8.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

// The meaning of a to d and radius depends on the kind, so each case reads them differently.
std::string Element(const IconShape& shape) {
  const std::string fill = Colour(shape.rgb);
  switch (shape.kind) {
    // (a, b) and (c, d) are opposite corners, while SVG wants a size: 28, 22, 36, 44.5 gives width
    // 8 and height 22.5.
    case IconShape::Kind::kRect:
      return "<rect x=\"" + Number(shape.a) + "\" y=\"" + Number(shape.b) + "\" width=\"" +
             Number(shape.c - shape.a) + "\" height=\"" + Number(shape.d - shape.b) + "\"" +
             (shape.radius > 0 ? " rx=\"" + Number(shape.radius) + "\"" : "") + " fill=\"" + fill +
             "\"/>";
    case IconShape::Kind::kDisc:
      return "<circle cx=\"" + Number(shape.a) + "\" cy=\"" + Number(shape.b) + "\" r=\"" +
             Number(shape.c) + "\" fill=\"" + fill + "\"/>";
    // Here radius is the line's thickness and c the circle's radius. SVG centres the stroke on the
    // circle, so c = 13 with radius 2.5 covers 11.75 to 14.25.
    case IconShape::Kind::kRing:
      return "<circle cx=\"" + Number(shape.a) + "\" cy=\"" + Number(shape.b) + "\" r=\"" +
             Number(shape.c) + "\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"" +
             Number(shape.radius) + "\"/>";
  }
  return "";
}
}  // namespace

std::string LauncherIconSvg(std::string_view program, std::span<const IconShape> mark) {
  std::string svg = "<!-- The console window with " + std::string(program) +
                    "'s mark, written by the build from the shapes its window icon draws. -->\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                    "viewBox=\"0 0 64 64\">\n";
  // SVG paints later elements over earlier ones, so the frame has to come before the mark.
  for (const IconShape& shape : kIconFrame) svg += "  " + Element(shape) + "\n";
  for (const IconShape& shape : mark) svg += "  " + Element(shape) + "\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace korvadel
