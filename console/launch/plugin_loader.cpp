#include "plugin_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace korvadel {

namespace {
// A descriptor, closed when it goes unless it was released.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Close();
    fd_ = other.Release();
    return *this;
  }
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  void Close() {
    if (fd_ >= 0) close(fd_);
  }
  int fd_;
};

std::string Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// <prefix> of <prefix>/bin/<program>.
std::string InstallationFolder() { return Parent(Parent(ProgramFile())); }

// The name by which the file open as `fd` itself is opened again, without a look-up.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// ---- A whole shared object of this machine's kind

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kOwnData = ELFDATA2LSB;
#else
constexpr unsigned char kOwnData = ELFDATA2MSB;
#endif
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Whether [offset, offset + size) lies within a file of `fileSize` bytes, without overflow.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  return pread(fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// The machine this program runs on, as its own ELF header names it.
ElfW(Half) OwnMachine() {
  ElfW(Ehdr) own{};
  const Descriptor fd(open("/proc/self/exe", O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() >= 0) (void)ReadAt(fd.Get(), &own, sizeof own, 0);
  return own.e_machine;
}

// Why the regular file open as `fd` is not a whole shared object of this machine's kind, or "".
std::string WhyNotWhole(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return std::strerror(errno);
  const auto fileSize = static_cast<std::uint64_t>(status.st_size);
  ElfW(Ehdr) header;
  if (!ReadAt(fd, &header, sizeof header, 0)) return "too short for a shared object";
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnData ||
      header.e_machine != OwnMachine()) {
    return "built for another kind of machine";
  }
  if (header.e_type != ET_DYN) return "not a shared object";
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 ||
      !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize, fileSize)) {
    return "damaged: its program headers are missing";
  }
  if (header.e_shnum != 0 &&
      !Inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize, fileSize)) {
    return "damaged: it is cut short";
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
    return "damaged: its program headers cannot be read";
  }
  for (const ElfW(Phdr) & segment : segments) {
    if (!Inside(segment.p_offset, segment.p_filesz, fileSize)) {
      return "damaged: a segment runs past its end";
    }
  }
  return "";
}

// ---- A place no other user can change

constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

// What a file is that is not a regular one.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a special file";
}

// Why a file or folder is one that another user could change, or "". Of a setuid program only
// root's are trusted. An ACL that lets another user write shows in the group bits, its mask.
std::string WhyUnsafe(const struct stat& status) {
  const uid_t owner = status.st_uid;
  if (owner != 0 && (owner != getuid() || owner != geteuid())) {
    return "is owned by uid " + std::to_string(owner) +
           ", not by root or the user running the program";
  }
  if ((status.st_mode & S_IWOTH) != 0) return "can be written by every user";
  if ((status.st_mode & S_IWGRP) != 0) return "can be written by its group";
  return "";
}

struct OpenedPlugin {
  Descriptor file;  // open for reading
  std::string whyNot;
};

OpenedPlugin Refused(std::string why) { return {Descriptor(), std::move(why)}; }
OpenedPlugin SystemError() { return Refused(std::strerror(errno)); }

std::vector<std::string> NamesOf(std::string_view path) {
  std::vector<std::string> names;
  while (!path.empty()) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    if (const std::string_view name = path.substr(0, slash); !name.empty() && name != ".") {
      names.emplace_back(name);
    }
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return names;
}

// The path of `name` in the folder at `folder`.
std::string Below(const std::string& folder, const std::string& name) {
  if (name == "..") {
    const std::string parent = Parent(folder);
    return parent.empty() ? "/" : parent;
  }
  return (folder == "/" ? "" : folder) + "/" + name;
}

// The path a link open as `fd` (O_PATH) holds, or "" and errno.
std::string LinkTarget(int fd) {
  char target[PATH_MAX];
  const ssize_t length = readlinkat(fd, "", target, sizeof target);
  if (length < 0) return "";
  if (static_cast<std::size_t>(length) == sizeof target) {
    errno = ENAMETOOLONG;
    return "";
  }
  return std::string(target, static_cast<std::size_t>(length));
}

// Opens the plugin at `path` under the folder `place`, one name at a time from the top down and
// following links as the kernel would, each folder and the file itself checked on the
// descriptor that the next step opens from: no name is looked up twice, so none can be changed
// between its check and its use. `pluginPath` is the plugin's name in reasons.
OpenedPlugin OpenInSafePlace(std::string place, const std::string& path,
                             const std::string& pluginPath) {
  struct stat status;
  const auto unsafe = [&](const std::string& at) {
    const std::string why = WhyUnsafe(status);
    return why.empty() ? "" : "unsafe: " + (at == pluginPath ? "it" : at) + " " + why;
  };
  const auto openFolder = [&](const std::string& at) {
    Descriptor folder(open(at.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0 && fstat(folder.Get(), &status) != 0) folder = Descriptor();
    return folder;
  };
  Descriptor folder = openFolder(place);
  if (folder.Get() < 0) return SystemError();
  if (std::string why = unsafe(place); !why.empty()) return Refused(std::move(why));
  const std::vector<std::string> pathNames = NamesOf(path);
  std::deque<std::string> names(pathNames.begin(), pathNames.end());
  int links = 0;
  while (!names.empty()) {
    const std::string name = std::move(names.front());
    names.pop_front();
    Descriptor next(openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (next.Get() < 0 || fstat(next.Get(), &status) != 0) return SystemError();
    const std::string at = Below(place, name);
    if (S_ISLNK(status.st_mode)) {
      // A link's own owner and mode mean nothing: its folder, checked, says who can change it.
      if (++links > kMostLinks) return Refused(std::strerror(ELOOP));
      const std::string target = LinkTarget(next.Get());
      if (target.empty()) return SystemError();
      const std::vector<std::string> leadsTo = NamesOf(target);
      names.insert(names.begin(), leadsTo.begin(), leadsTo.end());
      if (target[0] == '/') {
        place = "/";
        folder = openFolder(place);
        if (folder.Get() < 0) return SystemError();
        if (std::string why = unsafe(place); !why.empty()) return Refused(std::move(why));
      }
      continue;
    }
    if (names.empty()) {
      if (!S_ISREG(status.st_mode)) return Refused(KindOf(status.st_mode) + ", not a regular file");
      if (std::string why = unsafe(at); !why.empty()) return Refused(std::move(why));
      Descriptor file(open(DescriptorPath(next.Get()).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
      if (file.Get() < 0) return SystemError();
      return {std::move(file), ""};
    }
    if (!S_ISDIR(status.st_mode)) return Refused(std::strerror(ENOTDIR));
    if (std::string why = unsafe(at); !why.empty()) return Refused(std::move(why));
    folder = std::move(next);
    place = at;
  }
  return Refused("a directory, not a regular file");
}

// The deepest folder that holds both absolute paths.
std::string CommonFolder(std::string folder, const std::string& path) {
  while (!folder.empty() && folder != "/" && path.rfind(folder + "/", 0) != 0) {
    folder = Parent(folder);
  }
  return folder.empty() ? "/" : folder;
}

// The plugin at `pluginPath` open for reading, walked to from the deepest folder that holds it
// and the program's prefix: the program itself was reached through the folders above that.
OpenedPlugin OpenPluginFile(const std::string& pluginPath) {
  std::string absolute = pluginPath;
  if (absolute.rfind('/', 0) != 0) {
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) return SystemError();
    absolute = std::string(folder) + "/" + pluginPath;
  }
  const std::string prefix = InstallationFolder();
  const std::string top = prefix.empty() ? "/" : CommonFolder(prefix, absolute);
  return OpenInSafePlace(top, absolute.substr(top == "/" ? 0 : top.size()), pluginPath);
}

// The loader's last error, without the descriptor's name it starts with.
std::string LoaderError(const std::string& loadedAs) {
  const char* error = dlerror();
  std::string text = error != nullptr ? error : "unknown error";
  if (text.rfind(loadedAs + ": ", 0) == 0) text.erase(0, loadedAs.size() + 2);
  return text;
}
}  // namespace

std::string ProgramFile() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return "";
  return std::string(path, static_cast<std::size_t>(length));
}

std::string PluginPath(const char* relativePath) {
  return InstallationFolder() + "/" + relativePath;
}

bool IsInstalled(const std::string& pluginPath) { return access(pluginPath.c_str(), F_OK) == 0; }

PluginEntry LoadPluginEntry(const std::string& pluginPath, const char* symbol) {
  if (!IsInstalled(pluginPath))
    return {nullptr, "is not installed (" + pluginPath + " is missing)"};
  const auto notLoaded = [&](const std::string& why) {
    return PluginEntry{nullptr, "cannot be loaded: " + pluginPath + ": " + why};
  };
  OpenedPlugin opened = OpenPluginFile(pluginPath);
  if (!opened.whyNot.empty()) return notLoaded(opened.whyNot);
  if (const std::string damaged = WhyNotWhole(opened.file.Get()); !damaged.empty()) {
    return notLoaded(damaged);
  }
  const std::string loadedAs = DescriptorPath(opened.file.Get());
  void* plugin = dlopen(loadedAs.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (plugin == nullptr) return notLoaded(LoaderError(loadedAs));
  // Open for as long as the plugin is loaded, the rest of the run: the loader knows a loaded
  // object by the name it was opened by, and would take a later plugin opened as the same
  // /proc/self/fd/N for this one.
  opened.file.Release();
  void* function = dlsym(plugin, symbol);
  if (function == nullptr) return notLoaded(LoaderError(loadedAs));
  return {function, ""};
}

}  // namespace korvadel
