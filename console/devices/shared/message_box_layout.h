#pragma once

// The run-time error box's proportions, in pixels at the plain scale, the same in every window
// device: the stop sign beside the message, the OK button below them.
namespace korvadel::message_box_layout {
constexpr int kMargin = 16;
constexpr int kIconSize = 40;
constexpr int kGap = 14;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
}  // namespace korvadel::message_box_layout
