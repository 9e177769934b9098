#pragma once

#include <X11/Xlib.h>

#include <deque>
#include <string>

#include "console_device.h"
#include "console_input.h"

namespace korvadel {

// Takes a selection's text from its owner as X hands it over, in one piece or incrementally, and
// types it as pasted inputs: as many as the type-ahead holds, the rest dropped. The transfer runs
// with the window's events, so that a large or slow selection never holds the window up, and
// only the part that is typed is kept.
class SelectionPaste {
 public:
  explicit SelectionPaste(std::deque<ConsoleInput>& inputs);
  ~SelectionPaste();
  SelectionPaste(const SelectionPaste&) = delete;
  SelectionPaste& operator=(const SelectionPaste&) = delete;

  // Asks the selection's owner for its text; a transfer under way is given up.
  void Request(PasteSource source);

 private:
  enum class State { kIdle, kAsked, kIncremental };
  static int OnEvent(void* event, void* paste);
  bool Handle(const XEvent& event);
  void Convert(Atom target);
  void TakeProperty();
  void Keep(const unsigned char* data, unsigned long count, int format);
  void Deliver();

  std::deque<ConsoleInput>& inputs_;
  Window requestor_ = 0;  // a window of its own, which the toolkit leaves alone
  Atom property_ = 0;
  Atom incremental_ = 0;
  Atom utf8_ = 0;
  Atom selection_ = 0;
  Atom target_ = 0;
  State state_ = State::kIdle;
  std::string text_;
};

}  // namespace korvadel
