#include "cell_font.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace korvadel {

namespace {
// FLTK 1.3's FL_SCREEN is not fixed-pitch on Debian. DejaVu Sans Mono comes with
// fonts-dejavu-core; without it, whatever fixed-pitch face the system has.
constexpr char kFacePattern[] = "DejaVu Sans Mono,monospace:spacing=mono";

std::string MatchedFamily() {
  std::string name = "monospace";
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFacePattern));
  if (pattern == nullptr) return name;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
      name = reinterpret_cast<const char*>(family);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return name;
}

// FLTK reads a leading B, I or P of a face name as bold or italic; a leading space as neither.
std::string FaceName() {
  std::string name = " ";
  name.append(MatchedFamily());
  return name;
}
}  // namespace

CellFont LoadCellFont(Fl_Fontsize size) {
  static const std::string faceName = FaceName();  // FLTK keeps the pointer
  Fl::set_font(FL_FREE_FONT, faceName.c_str());
  fl_font(FL_FREE_FONT, size);
  CellFont font;
  font.face = FL_FREE_FONT;
  font.size = size;
  font.width = std::max(1, static_cast<int>(std::lround(fl_width("M"))));
  // A font that reports no height still gives cells one can divide by.
  font.height = std::max(1, fl_height());
  font.baseline = std::clamp(fl_height() - fl_descent(), 0, font.height);
  return font;
}

}  // namespace korvadel
