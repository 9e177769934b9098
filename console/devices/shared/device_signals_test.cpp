#include "device_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

namespace korvadel {
namespace {

bool Readable(int fd) {
  pollfd wait = {fd, POLLIN, 0};
  return poll(&wait, 1, 0) == 1;
}

// A wait outside the console (the time-date service's answer) watches the ending descriptor: a
// resize, a stop or a continue must not end it, a break or a close must, until the console took
// the signal. The descriptors are made when first asked for: a signal that came before then
// wakes them as one that comes after does.
TEST(DeviceSignalsTest, OnlyABreakOrACloseWakesTheEndingDescriptor) {
  struct Case {
    int signal;
    bool ends;
  };
  for (const bool askedFirst : {false, true}) {
    for (const Case c : {Case{SIGWINCH, false}, Case{SIGCONT, false}, Case{SIGINT, true},
                         Case{SIGTERM, true}, Case{SIGHUP, true}}) {
      DeviceSignals signals(DeviceSignals::Watch::kTerminal);
      if (askedFirst) {
        ASSERT_GE(signals.EndingDescriptor(), 0);
      }
      raise(c.signal);
      EXPECT_TRUE(Readable(signals.Descriptor())) << c.signal;
      EXPECT_EQ(Readable(signals.EndingDescriptor()), c.ends) << c.signal;
      EXPECT_EQ(signals.Take().has_value(), c.ends) << c.signal;
      EXPECT_FALSE(Readable(signals.EndingDescriptor())) << c.signal;
    }
  }
}

}  // namespace
}  // namespace korvadel
