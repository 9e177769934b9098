#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <string>

#include "stop_icon.h"

namespace korvadel {

// The run-time error box: a modal window with no caption text, a stop icon, the message and an
// OK button.
class WindowMessageBox final : public Fl_Window {
 public:
  WindowMessageBox(const std::string& message, const char* programName);

  // Shows the box centred over `owner`, which stays as it is, and returns once it is dismissed.
  void RunOver(const Fl_Window& owner);

 private:
  struct Layout {
    int width;
    int height;
    int textWidth;
    int textHeight;
  };
  static Layout LayoutFor(const std::string& message);
  WindowMessageBox(const std::string& message, const char* programName, const Layout& layout);
  static void Dismiss(Fl_Widget* widget, void* box);

  std::string message_;  // FLTK keeps the label's pointer
  StopIcon icon_;
  Fl_Box text_;
  Fl_Return_Button ok_;
};

}  // namespace korvadel
