// The clock of the programs' test builds: a fake clock that shows 2009/3/7 07:05:09, takes every
// setting and reports each set call as a line on standard error, where the test reads it.
#include <unistd.h>

#include "fake_clock.h"
#include "program_clock.h"

namespace korvadel {

namespace {
FakeClock ReportingClock() {
  FakeClock clock;
  clock.onCall = [](const std::string& call) {
    const std::string line = call + "\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  };
  return clock;
}
}  // namespace

ClockService& ProgramClock() {
  static FakeClock clock = ReportingClock();
  return clock;
}

}  // namespace korvadel
