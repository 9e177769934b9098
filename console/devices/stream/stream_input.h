#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "byte_block.h"
#include "device_signals.h"
#include "pipe_peek.h"

namespace korvadel {

// Standard input as the stream reads it, taking nothing after the last byte the console took.
// A seekable file is read in blocks and set back to just after the last byte taken when the
// input is given up. A pipe is looked at without taking (PipePeek), then read by what the console
// will take of it, a line or a part of one, each with one call. Anything else (a terminal, a
// stream socket) is read a byte at a time, each with one call while bytes are waiting; a socket
// of messages is not read at all (NotAStream). When nothing waits, the wait also ends when a
// signal comes.
class StreamInput {
 public:
  enum class Got { kByte, kEnd, kWoken, kFailed };

  explicit StreamInput(int fd);
  ~StreamInput() { GiveBack(false); }
  StreamInput(const StreamInput&) = delete;
  StreamInput& operator=(const StreamInput&) = delete;

  // Why the input cannot be read as a stream of bytes (a socket of datagrams, whose rest a read
  // drops and which never ends); empty when it can.
  std::string_view NotAStream() const { return notAStream_; }
  Got Next(std::uint8_t& byte, const DeviceSignals& signals);
  // Whether the next byte is at hand: read already, waiting in the pipe (a look that never
  // waits), or in a file, whose read never waits for anyone (at its end it ends the input).
  bool AtHand();
  // After kFailed: the error that a read of the input gave.
  int ReadError() const { return readError_; }
  // The printable ASCII bytes read already and next to take, at most `max`, taken; empty for an
  // input read a byte at a time.
  std::string_view TakePrintableRun(std::size_t max);
  // Drops the bytes read already and next to take that come before the first of `stops`, as
  // BytesBeforeStop says, and gives how many; none for an input read a byte at a time.
  std::size_t DropUntil(std::u32string_view stops);
  // Leaves the input just after the last byte taken, or after the LF that follows it when
  // `lineFeedBelongs` (the last byte taken was the CR of a CR LF) and that LF has arrived. Once.
  void GiveBack(bool lineFeedBelongs);

 private:
  enum class Kind { kFile, kPipe, kByteByByte };

  Got NextOfFile(std::uint8_t& byte);
  Got NextOfPipe(std::uint8_t& byte, const DeviceSignals& signals);
  Got NextByteByByte(std::uint8_t& byte, const DeviceSignals& signals);
  // Takes from the pipe what the console will use of what waits, into the block.
  Got TakeFromPipe(const DeviceSignals& signals);
  // Waits until the input can be read or a signal comes.
  Got AwaitInput(const DeviceSignals& signals);
  // The next byte of the block, when one is left.
  std::optional<std::uint8_t> FromBlock();
  // A read that failed otherwise than by a signal or for want of bytes: kFailed, with its error.
  Got Failed(int error);
  // The byte that comes next, taken only when it is a LF; never waits.
  void TakeLineFeedOfFile();
  void TakeLineFeedOfPipe();

  int fd_;
  Kind kind_;
  bool nowaitReads_ = true;  // until the kernel says this input cannot be read without waiting
  bool givenBack_ = false;
  int readError_ = 0;
  std::string_view notAStream_;
  std::optional<PipePeek> peek_;  // of a pipe
  bool lookedAtNothing_ = false;  // AtHand's look found nothing: the next take waits at once
  // Of a file or a pipe: the bytes taken, from next_ to blockEnd_ not yet given: read into the
  // block, or of a pipe's long line those seen by its look.
  ByteBlock block_;
  const char* bytes_ = nullptr;
  bool peekTakes_ = true;          // until the pipe cannot be emptied without a copy
  std::size_t fileBlockSize_ = 0;  // of a file: at most 64 KiB, or what the file holds and one
  std::size_t blockEnd_ = 0;
  std::size_t next_ = 0;
};

}  // namespace korvadel
