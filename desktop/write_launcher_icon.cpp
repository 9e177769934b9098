// Writes one program's launcher icon: the build makes each from the mark the program's window
// shows, so the two never differ.
#include <cstdio>
#include <fstream>

#include "every_icon_mark.h"
#include "launcher_icon.h"

int main(int argc, char** argv) {
  for (const auto& [program, mark] : korvadel::kEveryIconMark) {
    if (argc != 3 || program != argv[1]) continue;
    std::ofstream out(argv[2]);
    out << korvadel::LauncherIconSvg(program, mark);
    if (out.flush()) return 0;
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: %s PROGRAM FILE.svg\n", argv[0]);
  return 2;
}
