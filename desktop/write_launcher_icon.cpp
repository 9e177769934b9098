// Writes one program's launcher icon: the build makes each from the mark the program's window
// shows, so the two never differ.
#include <cstdio>
#include <fstream>
#include <span>
#include <string_view>
#include <utility>

#include "clockset_icon_mark.h"
#include "launcher_icon.h"
#include "omenday_icon_mark.h"
#include "reckon_icon_mark.h"
#include "thermo_icon_mark.h"

int main(int argc, char** argv) {
  using korvadel::IconShape;
  const std::pair<std::string_view, std::span<const IconShape>> programs[] = {
      {"reckon", korvadel::kReckonIconMark},
      {"thermo", korvadel::kThermoIconMark},
      {"clockset", korvadel::kClocksetIconMark},
      {"omenday", korvadel::kOmendayIconMark},
  };
  for (const auto& [program, mark] : programs) {
    if (argc != 3 || program != argv[1]) continue;
    std::ofstream out(argv[2]);
    out << korvadel::LauncherIconSvg(program, mark);
    if (out.flush()) return 0;
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: %s reckon|thermo|clockset|omenday FILE.svg\n", argv[0]);
  return 2;
}
