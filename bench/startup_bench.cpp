// Times whole program runs against cat of a file holding the same output, under LC_ALL=C and under
// LC_ALL=C.UTF-8 (whose locale files cat looks for), and against a program that only writes those
// bytes, alternating them so that all see the same machine, and reports the median times and
// ratios and the program's peak memory. The program and the writer run under LC_ALL=C.UTF-8. With
// VALUES_FILE, the ratios and the memory are added to it too, a "NAME.KEY VALUE" line each.
//   startup_bench RUNS PROGRAM INPUT_FILE OUTPUT_FILE WRITER [VALUES_FILE]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment with LC_ALL set to `locale`.
std::vector<std::string> EnvironmentIn(const std::string& locale) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string(*variable).rfind("LC_ALL=", 0) != 0) variables.emplace_back(*variable);
  }
  variables.push_back("LC_ALL=" + locale);
  return variables;
}

double RunOnce(std::vector<std::string> command, const char* inputPath,
               std::vector<std::string> environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  int status;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return elapsed.count();
}

long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The peak resident memory of the program's own image, read as it exits. The rusage of a child
// would count the memory of this process too, which it shares until its exec.
long PeakMemoryKiB(const std::string& program, const char* inputPath) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int input = open(inputPath, O_RDONLY);
    const int output = open("/dev/null", O_WRONLY);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status;
  waitpid(pid, &status, 0);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC);
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  long peak = -1;
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) peak = PeakKiB(pid);
    const int stopSignal = WSTOPSIG(status);
    const bool passOn = stopSignal != SIGTRAP && stopSignal != SIGSTOP;
    ptrace(PTRACE_CONT, pid, nullptr, passOn ? stopSignal : 0);
  }
  return peak;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM INPUT_FILE OUTPUT_FILE WRITER [VALUES_FILE]\n",
                 argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string program = argv[2];
  const char* input = argv[3];
  const std::string output = argv[4];
  const std::string writer = argv[5];
  const std::string name = program.substr(program.find_last_of('/') + 1);

  const std::vector<std::string> inC = EnvironmentIn("C"), inUtf8 = EnvironmentIn("C.UTF-8");
  std::vector<double> programTimes, catCTimes, catUtf8Times, writerTimes;
  std::vector<double> catCRatios, catUtf8Ratios, writerRatios;
  for (int i = 0; i < runs; ++i) {
    programTimes.push_back(RunOnce({program}, input, inUtf8));
    catCTimes.push_back(RunOnce({"/bin/cat", output}, "/dev/null", inC));
    catUtf8Times.push_back(RunOnce({"/bin/cat", output}, "/dev/null", inUtf8));
    writerTimes.push_back(RunOnce({writer}, "/dev/null", inUtf8));
    catCRatios.push_back(programTimes.back() / catCTimes.back());
    catUtf8Ratios.push_back(programTimes.back() / catUtf8Times.back());
    writerRatios.push_back(programTimes.back() / writerTimes.back());
  }
  const double peakMiB = PeakMemoryKiB(program, input) / 1024.0;
  std::printf("%-8s median %7.1f us, peak memory %.2f MiB\n", name.c_str(),
              Median(programTimes) * 1e6, peakMiB);
  std::printf("%-8s against cat under C          %7.1f us: median ratio %.2f\n", "",
              Median(catCTimes) * 1e6, Median(catCRatios));
  std::printf("%-8s against cat under C.UTF-8    %7.1f us: median ratio %.2f\n", "",
              Median(catUtf8Times) * 1e6, Median(catUtf8Ratios));
  std::printf("%-8s against the C writer         %7.1f us: median ratio %.2f\n", "",
              Median(writerTimes) * 1e6, Median(writerRatios));
  if (argc == 7) {
    std::ofstream values(argv[6], std::ios::app);
    values << name << ".cat_c " << Median(catCRatios) << "\n"
           << name << ".cat_utf8 " << Median(catUtf8Ratios) << "\n"
           << name << ".writer " << Median(writerRatios) << "\n"
           << name << ".peak_mib " << peakMiB << "\n";
  }
  return 0;
}
