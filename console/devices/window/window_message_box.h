#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <deque>
#include <string>

#include "console_input.h"
#include "stop_icon.h"

namespace korvadel {

// The run-time error box: a window with no caption text, a stop icon, the message and an OK
// button, kept above the console's window. Its keys, its OK and its own Close become inputs in
// the console's queue: which of them answers the box, the console decides.
class WindowMessageBox final : public Fl_Window {
 public:
  WindowMessageBox(const std::string& message, const char* desktopId,
                   std::deque<ConsoleInput>& inputs);

  // Shows the box centred over `owner`, which stays as it is.
  void ShowOver(const Fl_Window& owner);

 private:
  struct Layout {
    int width;
    int height;
    int textWidth;
    int textHeight;
  };
  static Layout LayoutFor(const std::string& message);
  WindowMessageBox(const std::string& message, const char* desktopId,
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
