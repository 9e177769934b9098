// Asks the accessibility probe at the path given, loaded as --window loads it, and exits with its
// answer (1 on, 0 off): the tests run it against a session bus of their own.
#include <cstdio>

#include "accessibility_probe.h"
#include "plugin_loader.h"

int main(int argc, char** argv) {
  constexpr int kNotLoaded = 2;
  if (argc != 2) return kNotLoaded;
  const korvadel::PluginEntry probe =
      korvadel::LoadPluginEntry(argv[1], korvadel::kAccessibilityProbeSymbol);
  if (probe.function == nullptr) {
    std::fprintf(stderr, "the probe %s\n", probe.whyNot.c_str());
    return kNotLoaded;
  }
  return reinterpret_cast<korvadel::AccessibilityProbeFunction>(probe.function)();
}
