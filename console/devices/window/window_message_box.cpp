#include "window_message_box.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cmath>

#include "key_event.h"
#include "message_box_layout.h"
#include "window_identity.h"

namespace korvadel {

namespace {
using namespace message_box_layout;
constexpr int kMinimumWidth = 300;
}  // namespace

int WindowMessageBox::Layout::Scaled(int pixels) const {
  return static_cast<int>(std::lround(pixels * scale));
}

WindowMessageBox::Layout WindowMessageBox::LayoutFor(const std::string& message, double scale) {
  Layout layout = {};
  layout.scale = scale;
  layout.fontSize = layout.Scaled(FL_NORMAL_SIZE);
  fl_font(FL_HELVETICA, layout.fontSize);
  fl_measure(message.c_str(), layout.textWidth, layout.textHeight, 0);
  const int icon = layout.Scaled(kIconSize);
  const int margin = layout.Scaled(kMargin);
  const int gap = layout.Scaled(kGap);
  layout.textHeight = std::max(layout.textHeight, icon);
  layout.width =
      std::max(layout.Scaled(kMinimumWidth), margin + icon + gap + layout.textWidth + margin);
  layout.height = margin + layout.textHeight + gap + layout.Scaled(kButtonHeight) + margin;
  return layout;
}

WindowMessageBox::WindowMessageBox(const std::string& message, double scale, const char* desktopId,
                                   std::deque<ConsoleInput>& inputs)
    : WindowMessageBox(message, desktopId, inputs, LayoutFor(message, scale)) {}

WindowMessageBox::WindowMessageBox(const std::string& message, const char* desktopId,
                                   std::deque<ConsoleInput>& inputs, const Layout& layout)
    : Fl_Window(layout.width, layout.height, ""),
      inputs_(inputs),
      message_(message),
      icon_(layout.Scaled(kMargin), layout.Scaled(kMargin), layout.Scaled(kIconSize)),
      text_(layout.Scaled(kMargin + kIconSize + kGap), layout.Scaled(kMargin), layout.textWidth,
            layout.textHeight),
      ok_((w() - layout.Scaled(kButtonWidth)) / 2,
          h() - layout.Scaled(kMargin) - layout.Scaled(kButtonHeight), layout.Scaled(kButtonWidth),
          layout.Scaled(kButtonHeight), "OK") {
  end();
  text_.label(message_.c_str());
  text_.labelsize(layout.fontSize);
  text_.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  ok_.labelsize(layout.fontSize);
  ok_.callback(OnOk, this);
  ok_.visible_focus(0);  // the keys come to the box itself
  callback(OnOk, this);  // the box's own Close is its OK
  // Above the console's window; the console takes nothing but the box's answers meanwhile.
  set_non_modal();
  AnnounceDesktopId(*this, desktopId);
}

void WindowMessageBox::ShowOver(const Fl_Window& owner, std::optional<Band> kept) {
  // On the screen, from here on.
  if (kept) kept->top += owner.y();
  const auto topWithin = [&](int areaTop, int areaHeight) {
    std::optional<Band> inArea = kept;
    if (inArea) inArea->top -= areaTop;
    return areaTop + BoxTop(areaHeight, h(), inArea);
  };
  int top = topWithin(owner.y(), owner.h());
  if (Hides(top, h(), kept)) {
    int screenX, screenY, screenWidth, screenHeight;
    Fl::screen_work_area(screenX, screenY, screenWidth, screenHeight, owner.x(), owner.y());
    const int onScreen = topWithin(screenY, screenHeight);
    if (!Hides(onScreen, h(), kept)) top = onScreen;
  }
  position(owner.x() + (owner.w() - w()) / 2, top);
  // Asked before the box is made, so that its type follows its map request in one flush: FLTK
  // maps a window as it makes it, and the window manager reads the type when it takes it on.
  const Atom typeProperty = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  show();
  // A dialog of the owner's, which a window manager gives no buttons to minimise or maximise.
  const Window xid = fl_xid(this);
  XSetTransientForHint(fl_display, xid, fl_xid(&owner));
  XChangeProperty(fl_display, xid, typeProperty, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);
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
