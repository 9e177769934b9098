#pragma once

#include <sys/types.h>

namespace korvadel {

// The system's text authentication agent (pkttyagent, where installed), asking on this terminal
// for this process for as long as the value lives. Where another agent already serves the
// session, that one asks.
class TextAgent {
 public:
  TextAgent();
  ~TextAgent();
  TextAgent(const TextAgent&) = delete;
  TextAgent& operator=(const TextAgent&) = delete;

 private:
  pid_t pid_ = -1;
};

}  // namespace korvadel
