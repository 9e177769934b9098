#include "stream_device.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "cp1252.h"
#include "input_policy.h"
#include "keys.h"
#include "write_all.h"

namespace korvadel {

namespace {
constexpr std::size_t kFlushThreshold = 4096;

// A terminal in line mode has shown each typed line already.
bool TerminalEchoesInput(int inputFd, int outputFd) { return isatty(inputFd) && isatty(outputFd); }
}  // namespace

StreamDevice::StreamDevice(int inputFd, int outputFd, int errorFd)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      errorFd_(errorFd),
      printer_(TerminalEchoesInput(inputFd, outputFd)) {}

void StreamDevice::ShowScreen(const ScreenView& view) {
  pending_ += printer_.Update(view);
  if (pending_.size() >= kFlushThreshold) Flush();
}

ConsoleInput StreamDevice::WaitForInput() {
  Flush();
  for (;;) {
    if (const auto event = signals_.Take()) return *event;
    if (inputEnded_) return ConsoleInput::CloseRequest();
    pollfd fds[] = {{inputFd_, POLLIN, 0}, {signals_.Descriptor(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return ConsoleInput::CloseRequest();
    if (fds[1].revents != 0) continue;
    if (fds[0].revents == 0) continue;
    unsigned char byte;
    const ssize_t got = read(inputFd_, &byte, 1);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return EndOfInput();
    if (const auto character = decoder_.Feed(byte)) {
      lineOpen_ = KeyFromCharacter(*character) != keys::kEnter;
      return ConsoleInput::Character(*character);
    }
  }
}

// A last line without its line end still counts as ended by Enter; then the input ends.
ConsoleInput StreamDevice::EndOfInput() {
  inputEnded_ = true;
  if (std::exchange(lineOpen_, false)) return ConsoleInput::Character('\r');
  return ConsoleInput::CloseRequest();
}

bool StreamDevice::ShowMessageBox(std::string_view message) {
  Flush();
  WriteAll(errorFd_, Utf8FromCp1252(message) + "\n");
  return false;
}

void StreamDevice::Flush() {
  WriteAll(outputFd_, pending_);
  pending_.clear();
}

}  // namespace korvadel
