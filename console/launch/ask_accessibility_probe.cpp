// Asks the accessibility probe at the path given as --window asks it, and exits with its answer
// (1 on, 0 off): the tests run it against a session bus of their own.
#include <cstdio>

#include "open_device.h"

int main(int argc, char** argv) {
  constexpr int kNotAsked = 2;
  if (argc != 2) return kNotAsked;
  const korvadel::ProbeAnswer answer = korvadel::AskAccessibilityProbe(argv[1]);
  if (!answer.whyNot.empty()) {
    std::fprintf(stderr, "%s\n", answer.whyNot.c_str());
    return kNotAsked;
  }
  return answer.on ? 1 : 0;
}
