/*
 * Finds a plugin from the running program's place, checks its file, loads it and looks up one
 * symbol. Each failure returns a null function and a reason worded to follow the plugin's name,
 * and nothing here closes a plugin once loaded.
 */
#include "plugin_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include "plugin_file.h"
#include "program_file.h"

namespace korvadel {

namespace {
std::string Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}
}  // namespace

std::string PluginPath(const char* relativePath) {
  // From /opt/k/bin/demo this gives /opt/k and then the relative path.
  return Parent(Parent(ProgramFile())) + "/" + relativePath;
}

bool IsInstalled(const std::string& pluginPath) { return access(pluginPath.c_str(), F_OK) == 0; }

PluginEntry LoadPluginEntry(const std::string& pluginPath, const char* symbol) {
  if (!IsInstalled(pluginPath))
    return {nullptr, "is not installed (" + pluginPath + " is missing)"};
  if (const std::string damaged = WhyNotAPlugin(pluginPath); !damaged.empty()) {
    return {nullptr, "cannot be loaded: " + pluginPath + ": " + damaged};
  }
  void* plugin = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* function = plugin != nullptr ? dlsym(plugin, symbol) : nullptr;
  // One message serves a failed load and a missing symbol: dlerror reports whichever came last.
  if (function == nullptr) return {nullptr, "cannot be loaded: " + std::string(dlerror())};
  return {function, ""};
}

}  // namespace korvadel
