#pragma once

// Whether the desktop's accessibility is on, asked by --window under X11 to choose between the
// window devices. The question needs the session bus, and sd-bus with it: it lives in a small
// plugin of its own, loaded only then, so that the programs link no libsystemd and no other run
// pays for it.

// 1 when the session bus's accessibility status (org.a11y.Status on org.a11y.Bus) says a
// screen reader or other assistive technology is on; 0 when it says not, and on any failure or
// when no answer comes within half a second.
extern "C" int korvadel_desktop_accessibility_on(void) noexcept;

namespace korvadel {

using AccessibilityProbeFunction = decltype(&korvadel_desktop_accessibility_on);
inline constexpr char kAccessibilityProbeSymbol[] = "korvadel_desktop_accessibility_on";

}  // namespace korvadel
