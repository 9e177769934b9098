/*
 * Spells out the frame each program should show and builds whole expected screens from it. The
 * frames are constants made from a few repeated pieces, and FramedRows puts the banner above a
 * test's dialogue rows and the footer with the exit prompt below them. The texts are in UTF-8, so
 * a sign outside ASCII takes more than one byte.
 */
#include "frame_rows.h"

namespace korvadel {

namespace {
std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// The frames below copy these strings while they are being initialised, so these definitions have
// to stay above them. The line is 29 + 15 + 30 = 74 characters long.
const std::string kPlainBannerLine1 = Repeat("|", 29) + " KRV CREATIONS " + Repeat("|", 30);
const std::string kColons = Repeat(":", 75);
const std::string kUnderscores = Repeat("_", 74);
const std::string kEnterPrompt = "Press [ENTER] to Exit ...";
}  // namespace

const ExpectedFrame kReckonFrame{"Calculator v1.0 - Korvadel Creations",
                                 kPlainBannerLine1,
                                 "Calculator v1.0",
                                 kColons,
                                 kUnderscores,
                                 1,
                                 kEnterPrompt};
// The registered sign makes this first line one character longer than the plain one, 75 in place
// of 74.
const ExpectedFrame kThermoFrame{"Celcius to Fahrenheit Converter v1.0 - Korvadel Creations",
                                 Repeat("|", 29) + " KRV CREATIONS\xC2\xAE " + Repeat("|", 30),
                                 "Celcius to Fahrenheit Converter v1.0",
                                 kColons,
                                 Repeat("\xC2\xB1", 74),
                                 1,
                                 kEnterPrompt};
const ExpectedFrame kClocksetFrame{"System Date/Time Changer v1.0 - Korvadel Creations",
                                   kPlainBannerLine1,
                                   "System Date/Time Changer  v1.0",
                                   kColons,
                                   kUnderscores,
                                   1,
                                   kEnterPrompt};
// The third line is 35 + 15 + 24 = 74 characters, one less than the plain row of 75 colons.
const ExpectedFrame kOmendayFrame{"Sinhala Softwares from Korvadel Creations\xC2\xAE",
                                  kPlainBannerLine1,
                                  "Korvadel Creations",
                                  Repeat(":", 35) + "Sinhala Version" + Repeat(":", 24),
                                  kUnderscores,
                                  3,
                                  "Press [Enter] to Exit...."};

std::vector<std::string> FramedRows(const ExpectedFrame& frame,
                                    const std::vector<std::string>& dialogue,
                                    const std::string& exitPrompt) {
  std::string line2 = frame.bannerLine2Left;
  // Pads the left text to 56 columns, so that the 18 characters after it end at column 74. The
  // resize counts bytes and would cut a longer text, so the left text has to be ASCII and at most
  // 56 characters long.
  line2.resize(56, ' ');
  std::vector<std::string> rows = {frame.bannerLine1, " ", line2 + "info@korvadel.test", " ",
                                   frame.bannerLine3, " "};
  rows.insert(rows.end(), dialogue.begin(), dialogue.end());
  for (const std::string& row :
       {frame.footerRule, std::string("Korvadel Creations"), std::string("info@korvadel.test"),
        std::string("Copyright (C) 2026 Korvadel Creations. All rights reserved.")}) {
    rows.push_back(row);
  }
  // Inserts that many rows of one space each: three for omenday, one for the others.
  rows.insert(rows.end(), frame.footerBlankLines, " ");
  rows.push_back(exitPrompt);
  return rows;
}

}  // namespace korvadel
