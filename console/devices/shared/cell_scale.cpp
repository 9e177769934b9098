#include "cell_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvadel {

namespace {
constexpr double kPlainDpi = 96;
// No screen has five times the plain resolution; a setting beyond it is a mistake, not a size.
constexpr double kLargestDpi = 5 * kPlainDpi;
constexpr double kPlainFontSize = 15;
constexpr double kPlainMargin = 6;
// Step 0 is the factor 1.
constexpr int kFirstStep = -5;
constexpr std::array<double, 14> kZoomFactors = {0.5, 0.6,  0.7, 0.8, 0.9, 1.0, 1.1,
                                                 1.2, 1.35, 1.5, 1.7, 2.0, 2.4, 3.0};
constexpr int kLastStep = kFirstStep + static_cast<int>(kZoomFactors.size()) - 1;
}  // namespace

double ScaleForDpi(double dpi) {
  if (!(dpi > kPlainDpi)) return 1;  // also not a number
  return std::max(1.0, std::round(std::min(dpi, kLargestDpi) / kPlainDpi * 4) / 4);
}

int ZoomStepAfter(int step, ZoomStep change) {
  switch (change) {
    case ZoomStep::kIn:
      return std::min(step + 1, kLastStep);
    case ZoomStep::kOut:
      return std::max(step - 1, kFirstStep);
    case ZoomStep::kBack:
      return 0;
  }
  return step;
}

int FontSizeFor(double scale, int zoomStep) {
  scale = ScaleForDpi(scale * kPlainDpi);
  const int step = std::clamp(zoomStep, kFirstStep, kLastStep);
  return static_cast<int>(std::lround(kPlainFontSize * scale * kZoomFactors[step - kFirstStep]));
}

int MarginFor(double scale) {
  scale = ScaleForDpi(scale * kPlainDpi);
  return static_cast<int>(std::lround(kPlainMargin * scale));
}

}  // namespace korvadel
