#pragma once

#include <string>
#include <vector>

namespace korvadel {

// The rows a program's frame writes to the stream, spelled out independently of the frame code.
std::vector<std::string> BannerRows(const std::string& bannerLine1, const std::string& line2Left,
                                    const std::string& bannerLine3);
std::vector<std::string> FooterRows(const std::string& footerRule, int blankLines,
                                    const std::string& exitPrompt);

}  // namespace korvadel
