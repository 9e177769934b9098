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

// The first banner line: the maker's mark between rules of vertical bars.
std::string BannerLine1(std::string_view mark);
std::string PlainBannerLine1();
std::string ColonRule();
std::string UnderscoreRule();

}  // namespace korvadel
