#include "text_agent.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "program_runner.h"

namespace korvadel {
namespace {

// Registers at once, notes its process group and the terminal's foreground, then waits; notes a
// SIGINT and ends on it. Its trap is set before the first note, which the test's Ctrl+C follows.
constexpr char kStandInAgent[] = R"(#!/bin/bash
[ "$1" = --notify-fd ] && [ "$3" = --process ] || exit 2
trap 'echo interrupted >>"$AGENT_NOTES"; exit 130' INT
read -r stat </proc/$$/stat
echo "${stat##*) }" >"$AGENT_NOTES"
eval "exec $2>&-"
while :; do sleep 0.05; done
)";

volatile sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

std::string Notes(const std::string& path, std::size_t lines) {
  for (int tries = 0; tries < 400; ++tries) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string all = text.str();
    if (static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) >= lines) return all;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return {};
}

// The holder of the agent: a session of its own on a terminal, as a shell starts a program.
// Its exit status: 0 when no SIGINT reached it and it is the foreground again afterwards.
[[noreturn]] void HoldAgent(int terminal, const char* agent, int ready, int done) {
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigaction(SIGINT, &action, nullptr);
  {
    const TextAgent holder(terminal, -1, agent);
    (void)!write(ready, "r", 1);
    char go;
    (void)!read(done, &go, 1);
  }
  const bool foreground = tcgetpgrp(terminal) == getpgrp();
  _exit(interrupted == 0 && foreground ? 0 : 1);
}

TEST(TextAgentTest, HasTheTerminalInAGroupOfItsOwnSoThatCtrlCReachesItAlone) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("text_agent_test_" + std::to_string(getpid()));
  std::filesystem::create_directory(folder);
  const std::string agent = folder / "agent";
  const std::string notes = folder / "notes";
  std::ofstream(agent) << kStandInAgent;
  std::filesystem::permissions(agent, std::filesystem::perms::owner_all);
  setenv("AGENT_NOTES", notes.c_str(), 1);

  int controller = -1, terminal = -1;
  ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = fork();
  if (holder == 0) HoldAgent(terminal, agent.c_str(), ready[1], done[0]);
  close(ready[1]);  // a holder that ends unready ends this read
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1);

  // /proc/PID/stat after the command: state, parent, group, session, terminal, its foreground.
  std::istringstream fields(Notes(notes, 1));
  std::string state;
  pid_t parent = 0, group = 0, session = 0, foreground = 0;
  long terminalNumber = 0;
  fields >> state >> parent >> group >> session >> terminalNumber >> foreground;
  EXPECT_EQ(parent, holder);
  EXPECT_EQ(session, holder);
  EXPECT_NE(group, holder);
  EXPECT_EQ(foreground, group);

  // Ctrl+C as typed: the terminal signals its foreground.
  ASSERT_EQ(write(controller, "\x03", 1), 1);
  EXPECT_NE(Notes(notes, 2).find("interrupted"), std::string::npos);
  ASSERT_EQ(write(done[1], "d", 1), 1);
  int status = -1;
  AwaitChild(holder, "the agent's holder", &status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the holder heard the SIGINT, or did not get the terminal back";

  for (const int fd : {controller, terminal, ready[0], done[0], done[1]}) close(fd);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvadel
