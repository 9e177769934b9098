#pragma once

#include <string>

namespace korvadel {

// The kinds of file the clock reads or drives.
enum class FileKind { kRegular, kCharacterDevice };

// A file opened for reading without blocking (a FIFO in its place would hang the open), and kept
// only if it is of the kind expected; closed when the value goes.
class CheckedFile {
 public:
  CheckedFile(const char* path, FileKind kind);
  ~CheckedFile();
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  // -1 when not opened.
  int Descriptor() const { return fd_; }
  // Not there at all, as opposed to refused.
  bool Missing() const { return missing_; }
  // Why it was not opened, as a sentence; empty when it was.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  bool missing_ = false;
  std::string failure_;
};

}  // namespace korvadel
