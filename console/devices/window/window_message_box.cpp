/*
 * Sizes the error box from its message, lays out the icon, text and button in that size, and turns
 * what the user does into console inputs. The message is measured before the window exists,
 * because the base class needs the finished size. Keys and the OK callback only append to the
 * queue, which the box holds by reference, so the queue must outlive it.
 */
#include "window_message_box.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "key_event.h"
#include "message_box_layout.h"
#include "window_identity.h"

namespace korvadel {

namespace {
using namespace message_box_layout;
constexpr int kMinimumWidth = 300;
}  // namespace

WindowMessageBox::Layout WindowMessageBox::LayoutFor(const std::string& message) {
  // fl_measure works with the current font, so this selects the default label font, which text_
  // keeps.
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  // A starting width of 0 turns wrapping off, so only line breaks in the message make new lines.
  int textWidth = 0;
  int textHeight = 0;
  fl_measure(message.c_str(), textWidth, textHeight, 0);
  // A message shorter than the icon still gets the icon's height, which keeps the button below
  // both.
  textHeight = std::max(textHeight, kIconSize);
  const int width = std::max(kMinimumWidth, kMargin + kIconSize + kGap + textWidth + kMargin);
  const int height = kMargin + textHeight + kGap + kButtonHeight + kMargin;
  return {width, height, textWidth, textHeight};
}

WindowMessageBox::WindowMessageBox(const std::string& message, const char* desktopId,
                                   std::deque<ConsoleInput>& inputs)
    : WindowMessageBox(message, desktopId, inputs, LayoutFor(message)) {}

WindowMessageBox::WindowMessageBox(const std::string& message, const char* desktopId,
                                   std::deque<ConsoleInput>& inputs, const Layout& layout)
    : Fl_Window(layout.width, layout.height, ""),
      inputs_(inputs),
      message_(message),
      icon_(kMargin, kMargin, kIconSize),
      text_(kMargin + kIconSize + kGap, kMargin, layout.textWidth, layout.textHeight),
      ok_((w() - kButtonWidth) / 2, h() - kMargin - kButtonHeight, kButtonWidth, kButtonHeight,
          "OK") {
  // Fl_Window's constructor makes itself the current group, which is how the members join it;
  // without end(), widgets made later would join too.
  end();
  text_.label(message_.c_str());
  text_.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  ok_.callback(OnOk, this);
  ok_.visible_focus(0);  // the keys come to the box itself
  callback(OnOk, this);  // the box's own Close is its OK
  // Above the console's window; the console takes nothing but the box's answers meanwhile.
  set_non_modal();
  AnnounceDesktopId(*this, desktopId);
}

void WindowMessageBox::ShowOver(const Fl_Window& owner) {
  // An 800 wide owner at x 100 puts a 300 wide box at 350; a box wider than its owner overhangs
  // both sides equally.
  position(owner.x() + (owner.w() - w()) / 2, owner.y() + (owner.h() - h()) / 2);
  show();
}

int WindowMessageBox::handle(int event) {
  if (event != FL_KEYBOARD) return Fl_Window::handle(event);
  QueueKeyEvent(inputs_);
  // Marking the key as used stops FLTK from offering it again as a shortcut, where Enter would
  // also fire ok_ and queue a second input.
  return 1;
}

// Serves both the button and the window's Close, with `box` being the `this` given at
// registration. It hides nothing, so the window stays up after either.
void WindowMessageBox::OnOk(Fl_Widget*, void* box) {
  static_cast<WindowMessageBox*>(box)->inputs_.push_back(ConsoleInput::BoxOk());
}

}  // namespace korvadel
