#pragma once

#include <span>
#include <string>

#include "console_input.h"
#include "input_policy.h"

namespace korvadel {

// The devices a key row holds for: the window has its chords, the terminal DEL and its hang-up,
// the stream its bytes.
struct KeyDevices {
  bool window = false;
  bool terminal = false;
  bool stream = false;

  friend bool operator==(const KeyDevices&, const KeyDevices&) = default;
};

// One row of the keys as --help shows them: what is pressed, what it does, and where.
struct KeyLabel {
  KeyDevices devices;
  const char* keys;
  const char* does;
  const char* detail = nullptr;  // what the manuals add to `does`, from its punctuation on
  // The table's inputs the row names; none for a device's own handling, such as a drag.
  std::span<const ConsoleInput> inputs = {};
  // What each of them means, a view key's direction aside; without an action, the box's answer.
  InputMeaning meaning = {};
  const char* hint = nullptr;  // the keys as the terminal's hint row names them, where it does
};

// What the signals mean in every device, as the keys' texts say it.
inline constexpr char kSignalMeanings[] =
    "SIGINT is a break key; SIGHUP and SIGTERM close the window.";

// Every key row, the keys of both the window and the terminal first, then the window's, the
// terminal's and the stream's own.
std::span<const KeyLabel> KeyLabels();

// The terminal's row under the screen: how to close the window and, when the view shows only
// part of the screen, how to scroll.
std::u32string KeyHint(bool viewIsCut);

}  // namespace korvadel
