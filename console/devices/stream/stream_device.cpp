#include "stream_device.h"

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "console_input.h"
#include "shown_text.h"
#include "write_all.h"

namespace korvadel {

namespace {
constexpr std::size_t kFlushThreshold = 4096;
constexpr unsigned kMemoryDevices = 1;  // /dev/null, /dev/full and their kind

DeviceSignals::Watch WatchFor(const InputTerminal& terminal) {
  // A stop gives the terminal back its modes first.
  return terminal.Echoes() == InputTerminal::Echo::kByDevice
             ? DeviceSignals::Watch::kConsoleAndStops
             : DeviceSignals::Watch::kConsole;
}

// A file or a memory device takes a write at once: no wait for a reader to ask before it.
bool NeverBlocks(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return false;
  return S_ISREG(status.st_mode) ||
         (S_ISCHR(status.st_mode) && major(status.st_rdev) == kMemoryDevices);
}
}  // namespace

StreamDevice::StreamDevice(int inputFd, int outputFd, int errorFd)
    : outputFd_(outputFd),
      errorFd_(errorFd),
      outputNeverBlocks_(NeverBlocks(outputFd)),
      terminal_(inputFd, outputFd),
      signals_(WatchFor(terminal_)),
      input_(inputFd),
      printer_(terminal_.Echoes() == InputTerminal::Echo::kLineMode) {
  // Refused before anything is written: its keys could be neither read whole nor ended.
  if (!input_.NotAStream().empty()) {
    inputEnded_ = true;
    failure_ = "cannot read the input: " + std::string(input_.NotAStream());
  }
}

void StreamDevice::ShowScreen(const ScreenView& view) {
  // The console presents every key before it waits again, so this is the line as it stands.
  lineOpen_ = view.lineInputStart.has_value() && *view.lineInputStart != view.screen.Cursor();
  if (terminal_.Echoes() == InputTerminal::Echo::kByDevice) echoPending_ += echo_.Update(view);
  printer_.Update(view, pending_);
  if (pending_.size() >= kFlushThreshold) Flush();
}

ConsoleInput StreamDevice::WaitForInput() {
  for (;;) {
    // The output shows before the input could wait; a key at hand waits for nobody, so a
    // dialogue whose keys have all come is written in one go.
    if (!input_.AtHand() && (!pending_.empty() || !echoPending_.empty())) Flush();
    if (const auto signal = TakeSignal()) return *signal;
    if (!failure_.empty()) return ConsoleInput::CloseRequest();
    if (inputEnded_) return ConsoleInput::CloseRequest();
    if (TakeStop()) {
      Flush();
      continue;
    }
    std::uint8_t byte;
    switch (input_.Next(byte, signals_)) {
      case StreamInput::Got::kByte:
        if (terminal_.IsEndOfFileKey(byte)) {
          // As in the terminal's line mode: on an empty line it ends the input; after typed
          // characters a second one right after it does, the line counting as the last one.
          if (!lineOpen_ || std::exchange(endOfFileKeyLast_, true)) return EndOfInput();
          break;
        }
        endOfFileKeyLast_ = false;
        if (const auto character = decoder_.Feed(byte)) {
          return ConsoleInput::Character(*character);
        }
        break;
      case StreamInput::Got::kEnd:
        return EndOfInput();
      case StreamInput::Got::kWoken:
        signals_.Woken();
        break;
      case StreamInput::Got::kFailed:
        // Ends the program as a lost output does: with the reason, and 74.
        inputEnded_ = true;
        failure_ = std::string("cannot read the input: ") + std::strerror(input_.ReadError());
        return ConsoleInput::CloseRequest();
    }
  }
}

// A last line without its line end still counts as ended by Enter; then the input ends.
ConsoleInput StreamDevice::EndOfInput() {
  inputEnded_ = true;
  if (std::exchange(lineOpen_, false)) return ConsoleInput::Character('\r');
  return ConsoleInput::CloseRequest();
}

std::optional<ConsoleInput> StreamDevice::PollInput() { return TakeSignal(); }

bool StreamDevice::RunMayBeTaken() const {
  return decoder_.AtCharacterStart() && !interruption_ && !signals_.Arrived() && failure_.empty() &&
         !inputEnded_;
}

std::size_t StreamDevice::TakeTypedRun(char32_t* out, std::size_t max) {
  if (!RunMayBeTaken()) return 0;
  const std::string_view run = input_.TakePrintableRun(max);
  for (std::size_t i = 0; i < run.size(); ++i) out[i] = static_cast<unsigned char>(run[i]);
  if (!run.empty()) endOfFileKeyLast_ = false;
  return run.size();
}

void StreamDevice::DropTypedRun(std::u32string_view stops) {
  if (RunMayBeTaken() && input_.DropUntil(stops) > 0) endOfFileKeyLast_ = false;
}

std::optional<ConsoleInput> StreamDevice::TakeSignal() {
  if (interruption_) {
    // A break or a close while output waited: nothing more is written for the dialogue, and
    // the output that waits is not waited for.
    pending_.clear();
    echoPending_.clear();
    return std::exchange(interruption_, std::nullopt);
  }
  return signals_.Take();
}

bool StreamDevice::TakeStop() {
  if (!signals_.TakeStop()) return false;
  terminal_.GiveBack();
  signals_.StopAsAsked();
  terminal_.Take();
  // The shell wrote where the echo was: the line typed so far is shown again from the cursor.
  echoPending_ = echo_.Rewrite();
  return true;
}

bool StreamDevice::ShowMessageBox(std::string_view message) {
  if (Flush() == Written::kAll) {
    std::string line = ShownUtf8(message) + "\n";
    // A message that cannot be written cannot be reported either; the exit code still carries
    // the error's number.
    if (WriteWatching(errorFd_, line, false) == Written::kFailed) failure_.clear();
  }
  return false;
}

void StreamDevice::Close() {
  // A break while the last output waits changes nothing now; a close leaves the rest unwritten.
  while (Flush() == Written::kInterrupted) {
    if (interruption_->kind == ConsoleInput::Kind::kCloseRequest) {
      failure_ = "the output was cut short: the window was closed while it waited";
      break;
    }
    interruption_.reset();
  }
  pending_.clear();
  echoPending_.clear();
  input_.GiveBack(decoder_.AfterCarriageReturn());
  terminal_.GiveBack();
}

StreamDevice::Written StreamDevice::Flush() {
  // The echo of a line is erased before its row goes out, for the row to show it once. Like the
  // terminal's own echo it is no output of the program's: a terminal that is gone (hung up, with
  // SIGHUP on its way) fails nothing.
  if (failure_.empty() &&
      WriteWatching(terminal_.EchoFd(), echoPending_, false) == Written::kFailed) {
    failure_.clear();
  }
  return WriteWatching(outputFd_, pending_, outputNeverBlocks_);
}

StreamDevice::Written StreamDevice::WriteWatching(int fd, std::string& bytes, bool neverBlocks) {
  if (!failure_.empty()) {
    bytes.clear();
    return Written::kFailed;
  }
  if (interruption_) return Written::kInterrupted;
  while (!bytes.empty()) {
    if (!neverBlocks) {
      // Waits for room together with the signals; a write within the room then does not wait.
      pollfd fds[] = {{fd, POLLOUT, 0}, {signals_.Descriptor(), POLLIN, 0}};
      if (poll(fds, 2, -1) < 0 || fds[1].revents != 0) signals_.Woken();
      if ((interruption_ = signals_.Take())) return Written::kInterrupted;
      if (TakeStop()) continue;
      if (fds[0].revents == 0) continue;
    }
    const std::size_t size =
        neverBlocks ? bytes.size() : std::min(bytes.size(), std::size_t{PIPE_BUF});
    const ssize_t written = write(fd, bytes.data(), size);
    if (written > 0) {
      bytes.erase(0, static_cast<std::size_t>(written));
    } else if (written == 0 || (errno != EINTR && errno != EAGAIN)) {
      failure_ = std::string("cannot write the ") + (fd == errorFd_ ? "error" : "output") + ": " +
                 std::strerror(written == 0 ? EIO : errno);
      bytes.clear();
      return Written::kFailed;
    }
  }
  return Written::kAll;
}

}  // namespace korvadel
