#pragma once

#include <cstdint>
#include <optional>

#include "console_device.h"
#include "console_input.h"
#include "viewport.h"

namespace korvadel {

// What an input means to the console, the same whichever device it came from.
struct InputMeaning {
  enum class Action {
    kNone,
    kTypeKey,    // a key for the line being typed: `key`
    kBreak,      // Ctrl+C, Ctrl+Break, SIGINT
    kClose,      // the window is closed
    kMoveView,   // `view` moves the part of the screen in view
    kPlaceView,  // the view's top left cell is the input's row and column
    kRefit,      // the device shows another number of cells
    kCopy,       // the device's selection goes to its clipboard
    kPaste,      // the device pastes from `paste`, for the dialogue to take as typed keys
    kZoom,       // the device's cells grow or shrink by `zoom`
  };
  Action action = Action::kNone;
  std::uint8_t key = 0;
  ViewKey view = ViewKey::kHome;
  bool answersBox = false;  // OK on the run-time error box
  PasteSource paste = PasteSource::kClipboard;
  ZoomStep zoom = ZoomStep::kIn;

  friend bool operator==(const InputMeaning&, const InputMeaning&) = default;
};

// The one table from inputs to their meaning.
InputMeaning MeaningOf(const ConsoleInput& input);

// The typed characters that still change something once the line being typed can store no more
// keys: its end, Backspace and the break key. The line refuses or ignores every other one, so a
// device may drop a run of them unread (ConsoleDevice::DropTypedRun). All are control characters.
inline constexpr char32_t kFullLineStops[] = {'\r', '\n', 0x08, 0x7F, keys::kCtrlC};

// A typed character as the console key it means: CR and LF are Enter, BS and DEL are Backspace,
// anything else its Windows-1252 code; none when it has none. Other control characters pass on
// as they are; the line editor ignores them.
std::optional<std::uint8_t> KeyFromCharacter(char32_t character);

}  // namespace korvadel
