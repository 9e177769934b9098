/*
 * Launches a child with redirected standard input and output, leaving standard error inherited,
 * and picks the middle of sorted figures.
 */
#include "quiet_spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern char** environ;

pid_t QuietSpawn(std::vector<std::string> command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // The pointers lead into the strings of command, which must stay unchanged until the spawn.
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // An even count gives the upper middle: 1, 2, 3, 4 give 3.
  return values.empty() ? 0 : values[values.size() / 2];
}
