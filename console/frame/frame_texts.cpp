/*
 * Holds the wording of four programs' frames. Each accessor builds its FrameTexts on the first
 * call and returns the same object afterwards. The accessors read the string constants of this
 * file, which are themselves built at start-up, so they must not be called from another file's
 * static initialisers. Text is one byte per character, which lets the banner's padding count bytes
 * as columns.
 */
#include "frame_texts.h"

namespace korvadel {

const char kMakerLine[] = "Korvadel Creations";
const char kContactAddress[] = "info@korvadel.test";

namespace {
// Windows-1252 codes of the two marks the frames use.
constexpr char kRegistered[] = "\xAE";
// A single char rather than a string, so that it can fill a whole rule through std::string's count
// constructor.
constexpr char kPlusMinus = '\xB1';

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// 29 bars, 15 characters of name with its spaces and 30 bars make 74 columns; the marked variant
// below is one wider for its sign.
const std::string kPlainBannerLine1 = Repeat("|", 29) + " KRV CREATIONS " + Repeat("|", 30);
const std::string kMarkedBannerLine1 =
    Repeat("|", 29) + " KRV CREATIONS" + kRegistered + " " + Repeat("|", 30);
const std::string kColonRule = std::string(75, ':');
const std::string kUnderscoreRule = std::string(74, '_');
const std::string kRightsLine = "Copyright (C) 2026 Korvadel Creations. All rights reserved.";
const std::string kEnterPrompt = "Press [ENTER] to Exit ...";
}  // namespace

const FrameTexts& ReckonFrameTexts() {
  // The values are matched to fields by position, so two swapped strings still compile. The
  // version stands in both the caption and the banner, and the two must be changed together.
  static const FrameTexts texts{"Calculator v1.0 - Korvadel Creations",
                                kPlainBannerLine1,
                                "Calculator v1.0",
                                kColonRule,
                                kUnderscoreRule,
                                kRightsLine,
                                1,
                                kEnterPrompt};
  return texts;
}

const FrameTexts& ClocksetFrameTexts() {
  static const FrameTexts texts{"System Date/Time Changer v1.0 - Korvadel Creations",
                                kPlainBannerLine1,
                                "System Date/Time Changer  v1.0",
                                kColonRule,
                                kUnderscoreRule,
                                kRightsLine,
                                1,
                                kEnterPrompt};
  return texts;
}

// Differs from the frames above in its marked first line and in a footer rule made of plus-minus
// signs.
const FrameTexts& ThermoFrameTexts() {
  static const FrameTexts texts{"Celcius to Fahrenheit Converter v1.0 - Korvadel Creations",
                                kMarkedBannerLine1,
                                "Celcius to Fahrenheit Converter v1.0",
                                kColonRule,
                                std::string(74, kPlusMinus),
                                kRightsLine,
                                1,
                                kEnterPrompt};
  return texts;
}

// The maker's name takes the left of the second banner line here, and the third carries a title:
// 35 colons, 15 letters and spaces and 24 colons make 74 columns, the width of the underscore
// rule.
const FrameTexts& OmendayFrameTexts() {
  static const FrameTexts texts{
      std::string("Sinhala Softwares from Korvadel Creations") + kRegistered,
      kPlainBannerLine1,
      kMakerLine,
      Repeat(":", 35) + "Sinhala Version" + Repeat(":", 24),
      kUnderscoreRule,
      kRightsLine,
      3,
      "Press [Enter] to Exit...."};
  return texts;
}

}  // namespace korvadel
