// Times whole program runs against cat of a file holding the same output, alternating the two so
// that both see the same machine, and reports the median ratio and the program's peak memory.
//   startup_bench RUNS PROGRAM INPUT_FILE OUTPUT_FILE
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double seconds;
  long maxRssKiB;
};

Sample RunOnce(std::vector<std::string> command, const char* inputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  int status;
  rusage usage;
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return {elapsed.count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM INPUT_FILE OUTPUT_FILE\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string program = argv[2];
  const char* input = argv[3];
  const std::string output = argv[4];

  std::vector<double> programTimes, catTimes, ratios;
  long programPeak = 0, catPeak = 0;
  for (int i = 0; i < runs; ++i) {
    const Sample p = RunOnce({program}, input);
    const Sample c = RunOnce({"/bin/cat", output}, "/dev/null");
    programTimes.push_back(p.seconds);
    catTimes.push_back(c.seconds);
    ratios.push_back(p.seconds / c.seconds);
    programPeak = std::max(programPeak, p.maxRssKiB);
    catPeak = std::max(catPeak, c.maxRssKiB);
  }
  std::printf("%-28s median %7.1f us   cat %7.1f us   ratio %.2f   peak %.2f MiB (cat %.2f MiB)\n",
              program.substr(program.find_last_of('/') + 1).c_str(), Median(programTimes) * 1e6,
              Median(catTimes) * 1e6, Median(ratios), programPeak / 1024.0, catPeak / 1024.0);
  return 0;
}
