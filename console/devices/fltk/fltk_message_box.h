#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <deque>
#include <optional>
#include <string>

#include "box_placement.h"
#include "console_input.h"

namespace korvadel {

// The stop sign of an error box: a red disc with a white cross.
class StopIcon final : public Fl_Widget {
 public:
  StopIcon(int x, int y, int size) : Fl_Widget(x, y, size, size) {}

 private:
  void draw() override;
};

// The run-time error box: a dialog window with no caption text, a stop icon, the message and an
// OK button, kept above the console's window and as large to the eye as its cells. Its keys, its
// OK and its own Close become inputs in the console's queue: which of them answers the box, the
// console decides.
class FltkMessageBox final : public Fl_Window {
 public:
  // `scale` is the console's cells' size against the plain one (see FltkConsoleWindow::CellScale).
  FltkMessageBox(const std::string& message, double scale, const char* desktopId,
                 std::deque<ConsoleInput>& inputs);

  // Shows the box over `owner`, which stays as it is, where it leaves `kept` (the rows being
  // typed, in the owner) in view: over the owner where it has the room, else on its screen.
  void ShowOver(const Fl_Window& owner, std::optional<Band> kept);

 private:
  struct Layout {
    double scale;
    int fontSize;
    int width;
    int height;
    int textWidth;
    int textHeight;
    int Scaled(int pixels) const;
  };
  static Layout LayoutFor(const std::string& message, double scale);
  FltkMessageBox(const std::string& message, const char* desktopId,
                 std::deque<ConsoleInput>& inputs, const Layout& layout);
  int handle(int event) override;
  static void OnOk(Fl_Widget* widget, void* box);

  std::deque<ConsoleInput>& inputs_;
  std::string message_;  // FLTK keeps the label's pointer
  StopIcon icon_;
  Fl_Box text_;
  Fl_Return_Button ok_;
};

}  // namespace korvadel
