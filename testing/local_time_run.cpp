#include "local_time_run.h"

#include <cstdlib>

namespace korvadel {

namespace {
// faketime comes in by LD_PRELOAD, ahead of a sanitizer's run-time library: let the sanitizer of
// a sanitized build accept that order. Other builds ignore the option.
void AllowPreloadBeforeSanitizer() {
  constexpr char kOption[] = "verify_asan_link_order=0";
  const char* options = std::getenv("ASAN_OPTIONS");
  std::string value = options != nullptr ? options : "";
  if (value.find(kOption) != std::string::npos) return;
  value += value.empty() ? kOption : std::string(":") + kOption;
  setenv("ASAN_OPTIONS", value.c_str(), 1);
}
}  // namespace

ProgramResult RunAtLocalTime(const std::string& path, const std::string& localTime,
                             std::string_view input) {
  AllowPreloadBeforeSanitizer();
  return RunProgram("/usr/bin/faketime", input, {"-f", localTime, path});
}

}  // namespace korvadel
