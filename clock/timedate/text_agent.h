#pragma once

#include <sys/types.h>

namespace korvadel {

inline constexpr char kTextAgentPath[] = "/usr/bin/pkttyagent";

// The system's text authentication agent (pkttyagent, where installed), asking on `terminal` for
// this process for as long as the value lives, whether or not the process is in a login session.
// Meanwhile the agent is the terminal's foreground, in a process group of its own, so that the
// keys that signal (Ctrl+C, Ctrl+Z, Ctrl+\) reach the agent alone: they cancel the password, not
// the program. The foreground comes back when the value goes.
class TextAgent {
 public:
  // Returns once the agent is registered, has ended, or `signals` (-1 for none) is readable.
  // `agent` is the program to run, for a test.
  TextAgent(int terminal, int signals, const char* agent = kTextAgentPath);
  ~TextAgent();
  TextAgent(const TextAgent&) = delete;
  TextAgent& operator=(const TextAgent&) = delete;

  // Whether an agent runs: none where it is not installed, or this process is not the terminal's
  // foreground.
  bool Runs() const { return pid_ > 0; }

 private:
  int terminal_;
  pid_t pid_ = -1;
};

}  // namespace korvadel
