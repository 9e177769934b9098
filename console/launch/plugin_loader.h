#pragma once

#include <string>

namespace korvadel {

// Where a plugin is, found from the running program's own file, so that the build tree and an
// installed tree work alike: <prefix>/bin/<program> loads <prefix>/<relativePath>.
std::string PluginPath(const char* relativePath);

bool IsInstalled(const std::string& pluginPath);

// A plugin's entry point, or null and why, said after the plugin's name: "is not installed
// (...)" or "cannot be loaded: ...". The file is checked before it is loaded (WhyNotAPlugin),
// and stays loaded for the rest of the run, the symbols of its libraries its own.
struct PluginEntry {
  void* function;
  std::string whyNot;
};
PluginEntry LoadPluginEntry(const std::string& pluginPath, const char* symbol);

}  // namespace korvadel
