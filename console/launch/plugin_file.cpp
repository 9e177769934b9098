#include "plugin_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace korvadel {

namespace {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kOwnData = ELFDATA2LSB;
#else
constexpr unsigned char kOwnData = ELFDATA2MSB;
#endif
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Whether [offset, offset + size) lies within a file of `fileSize` bytes, without overflow.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  // The subtraction cannot wrap once offset <= fileSize holds. In a file of 12 bytes, offset 10
  // and size 5 fail, as 5 > 2.
  return offset <= fileSize && size <= fileSize - offset;
}

bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  return pread(fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// The machine this program runs on, as its own ELF header names it.
ElfW(Half) OwnMachine() {
  // Zeroed, so that e_machine stays 0 when the file cannot be opened; a plugin for a real machine
  // then does not match.
  ElfW(Ehdr) own{};
  const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    (void)ReadAt(fd, &own, sizeof own, 0);
    close(fd);
  }
  return own.e_machine;
}

// What a file is that is not a regular one.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a special file";
}

std::string WhyNotAPlugin(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return KindOf(status.st_mode) + ", not a regular file";
  const auto fileSize = static_cast<std::uint64_t>(status.st_size);
  ElfW(Ehdr) header;
  if (!ReadAt(fd, &header, sizeof header, 0)) return "too short for a shared object";
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  // Class and byte order are single bytes and come first; the wider fields after them make sense
  // only when both match this program's.
  if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnData ||
      header.e_machine != OwnMachine()) {
    return "built for another kind of machine";
  }
  if (header.e_type != ET_DYN) return "not a shared object";
  // The entry size must match, as the table is read straight into an array of ElfW(Phdr).
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 ||
      !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize, fileSize)) {
    return "damaged: its program headers are missing";
  }
  // Section headers usually stand at the end of the file, so a cut copy shows here; a file without
  // them passes.
  if (header.e_shnum != 0 &&
      !Inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize, fileSize)) {
    return "damaged: it is cut short";
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
    return "damaged: its program headers cannot be read";
  }
  for (const ElfW(Phdr) & segment : segments) {
    // Tests p_filesz and not p_memsz: zero-filled data takes memory but no room in the file.
    if (!Inside(segment.p_offset, segment.p_filesz, fileSize)) {
      return "damaged: a segment runs past its end";
    }
  }
  return "";
}
}  // namespace

std::string WhyNotAPlugin(const std::string& path) {
  // Never waits: a named pipe or a device in its place is refused, not read.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::strerror(errno);
  std::string why = WhyNotAPlugin(fd);
  close(fd);
  return why;
}

}  // namespace korvadel
