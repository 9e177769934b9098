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

// The wrapper names its semaphore and shared memory after its own pid, and refuses to start when
// that name is taken: a wrapper killed before its cleanup leaves its names behind, for whichever
// process gets the pid next. It refuses before it starts the program, so a new try, under a new
// pid, runs the program exactly once.
bool WrapperFoundItsNameTaken(const ProgramResult& result) {
  return result.exitCode == 1 && result.out.empty() &&
         (result.err.rfind("faketime: sem_open: File exists", 0) == 0 ||
          result.err.rfind("faketime: shm_open: File exists", 0) == 0);
}
constexpr int kTries = 20;
}  // namespace

ProgramResult RunAtLocalTime(const std::string& path, const std::string& localTime,
                             std::string_view input) {
  AllowPreloadBeforeSanitizer();
  ProgramResult result;
  for (int tried = 0; tried < kTries; ++tried) {
    result = RunProgram("/usr/bin/faketime", input, {"-f", localTime, path});
    if (!WrapperFoundItsNameTaken(result)) break;
  }
  return result;
}

}  // namespace korvadel
