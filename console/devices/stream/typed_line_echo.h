#pragma once

#include <string>

#include "console_device.h"

namespace korvadel {

// The line being typed, as the device echoes it on a terminal that does not echo itself: each
// change is written as it is made, a character erased as "\b \b", and the whole echo is erased
// when the line's Enter comes, before the transcript's row shows the line once.
class TypedLineEcho {
 public:
  // The UTF-8 text to write to the terminal since the last view.
  std::string Update(const ScreenView& view);
  // The echo written again where the terminal's cursor now is, after something else wrote there
  // (the shell, while the program was stopped).
  std::string Rewrite() const;

 private:
  std::string shown_;  // the Windows-1252 characters the terminal shows of the line
};

}  // namespace korvadel
