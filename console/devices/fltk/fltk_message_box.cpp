#include "fltk_message_box.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "fltk_key_event.h"
#include "message_box_layout.h"
#include "window_colours.h"
#include "window_identity.h"

namespace korvadel {

namespace {
using namespace message_box_layout;
constexpr int kMinimumWidth = 300;
}  // namespace

void StopIcon::draw() {
  const Rgb red = window_colours::kStopSign;
  fl_color(fl_rgb_color(red.red, red.green, red.blue));
  fl_pie(x(), y(), w(), h(), 0, 360);
  const int inset = w() * 3 / 10;
  const int left = x() + inset;
  const int top = y() + inset;
  const int right = x() + w() - 1 - inset;
  const int bottom = y() + h() - 1 - inset;
  fl_color(FL_WHITE);
  fl_line_style(FL_SOLID | FL_CAP_ROUND, w() / 9);
  fl_line(left, top, right, bottom);
  fl_line(left, bottom, right, top);
  fl_line_style(0);
}

int FltkMessageBox::Layout::Scaled(int pixels) const {
  return static_cast<int>(std::lround(pixels * scale));
}

FltkMessageBox::Layout FltkMessageBox::LayoutFor(const std::string& message, double scale) {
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

FltkMessageBox::FltkMessageBox(const std::string& message, double scale, const char* desktopId,
                               std::deque<ConsoleInput>& inputs)
    : FltkMessageBox(message, desktopId, inputs, LayoutFor(message, scale)) {}

FltkMessageBox::FltkMessageBox(const std::string& message, const char* desktopId,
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

void FltkMessageBox::ShowOver(const Fl_Window& owner, std::optional<Band> kept) {
  // On the screen, from here on.
  if (kept) kept->top += owner.y();
  const auto topWithin = [&](int areaTop, int areaHeight) {
    std::optional<Band> inArea = kept;
    if (inArea) inArea->top -= areaTop;
    return areaTop + BoxTop(areaHeight, h(), inArea);
  };
  int screenX, screenY, screenWidth, screenHeight;
  Fl::screen_work_area(screenX, screenY, screenWidth, screenHeight, owner.x(), owner.y());
  int top = topWithin(owner.y(), owner.h());
  if (Hides(top, h(), kept)) {
    // Too little room beside the rows in the owner: beside them on its screen, where there is.
    const int onScreen = topWithin(screenY, screenHeight);
    if (!Hides(onScreen, h(), kept)) top = onScreen;
  }
  // Centred over the owner, as far as its screen allows.
  const int left = owner.x() + (owner.w() - w()) / 2;
  position(std::max(screenX, std::min(left, screenX + screenWidth - w())), top);
  show();
  // A dialog of the owner's, which can be moved and closed, not minimised or maximised. FLTK maps
  // a window as it makes it, and a window manager reads what a window is as it takes it on: the
  // box is withdrawn and mapped again, as a client changes what a window manager has read.
  char* names[] = {const_cast<char*>("_NET_WM_WINDOW_TYPE"),
                   const_cast<char*>("_NET_WM_WINDOW_TYPE_DIALOG"),
                   const_cast<char*>("_MOTIF_WM_HINTS")};
  Atom atoms[std::size(names)];
  XInternAtoms(fl_display, names, static_cast<int>(std::size(names)), False, atoms);
  const Window xid = fl_xid(this);
  XWithdrawWindow(fl_display, xid, fl_screen);
  XSetTransientForHint(fl_display, xid, fl_xid(&owner));
  XChangeProperty(fl_display, xid, atoms[0], XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&atoms[1]), 1);
  // The functions and decorations of the Motif hints: move and close; a border, a title bar and
  // its menu.
  const long motifHints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
  XChangeProperty(fl_display, xid, atoms[2], atoms[2], 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motifHints), 5);
  XMapRaised(fl_display, xid);
}

int FltkMessageBox::handle(int event) {
  if (event != FL_KEYBOARD) return Fl_Window::handle(event);
  QueueKeyEvent(inputs_);
  return 1;
}

void FltkMessageBox::OnOk(Fl_Widget*, void* box) {
  static_cast<FltkMessageBox*>(box)->inputs_.push_back(ConsoleInput::BoxOk());
}

}  // namespace korvadel
