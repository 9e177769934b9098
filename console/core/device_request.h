#pragma once

namespace korvadel {

// What the console may ask of a device that has a clipboard and a zoom (see ConsoleDevice).
enum class PasteSource {
  kClipboard,
  kPrimarySelection,
};

enum class ZoomStep {
  kIn,
  kOut,
  kBack,  // to the size the device started with
};

}  // namespace korvadel
