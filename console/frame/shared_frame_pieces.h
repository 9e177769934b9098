#pragma once

#include <string>
#include <string_view>

namespace korvadel {

// The pieces the programs' frames share. Windows-1252 texts.
inline constexpr char kMakerLine[] = "Korvadel Creations";
inline constexpr char kContactAddress[] = "info@korvadel.test";
inline constexpr char kRightsLine[] = "Copyright (C) 2026 Korvadel Creations. All rights reserved.";
inline constexpr char kCommonExitPrompt[] = "Press [ENTER] to Exit ...";
inline constexpr char kRegisteredSign[] = "\xAE";

// 29 vertical bars, the maker's mark, then 30 vertical bars.
std::string BannerLine1(std::string_view mark);
// The first banner line with the plain mark " KRV CREATIONS ": 74 characters.
std::string PlainBannerLine1();
std::string ColonRule();       // 75 colons
std::string UnderscoreRule();  // 74 underscores

}  // namespace korvadel
