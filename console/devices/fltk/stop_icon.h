#pragma once

#include <FL/Fl_Widget.H>

namespace korvadel {

// The stop sign of an error box: a red disc with a white cross.
class StopIcon final : public Fl_Widget {
 public:
  StopIcon(int x, int y, int size) : Fl_Widget(x, y, size, size) {}

 private:
  void draw() override;
};

}  // namespace korvadel
