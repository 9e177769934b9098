#pragma once

#include <string>

namespace korvadel {

// The running program's own file, as a full path; "" where the system cannot tell.
std::string ProgramFile();

// Where a plugin is, found from the running program's own file, so that the build tree and an
// installed tree work alike: <prefix>/bin/<program> loads <prefix>/<relativePath>.
std::string PluginPath(const char* relativePath);

bool IsInstalled(const std::string& pluginPath);

// A plugin's entry point, or null and why, said after the plugin's name: "is not installed
// (...)" or "cannot be loaded: ...". Before it is loaded the plugin must be in a safe place: it,
// every folder on the way to it from the program's prefix (from / for a plugin outside it), and
// wherever a link on the way leads, owned by root or by the user running the program and
// writable by no one else. It must also be a regular file and a whole shared object of this
// machine's kind: a truncated or damaged file would otherwise crash the loader (SIGBUS), and a
// named pipe make it wait forever. The checks never wait, and what is loaded is the file they
// opened. It stays loaded for the rest of the run, the symbols of its libraries its own.
struct PluginEntry {
  void* function;
  std::string whyNot;
};
PluginEntry LoadPluginEntry(const std::string& pluginPath, const char* symbol);

}  // namespace korvadel
