// The GTK window's preparation, a plugin of its own that links GIO and Xlib and no GTK, run by the
// launcher beside the loading of GTK (see device_plugin.h). GTK connects to the accessibility bus
// with calls that wait as long as the bus takes, so a bus that accepts and never answers would
// freeze the window before its first event. Before GTK starts, this asks the bus GTK would use for
// its greeting, within a bound; a bus that does not answer, or a launcher that answers the bus's
// address with an error (on which GTK 4.18 crashes), leaves the window without accessibility, said
// once on standard error as the program's. A session bus the environment does not name is found
// once and named there for GTK. With no bus to be found, GTK is left to look for itself.
#include <gio/gio.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "device_plugin.h"
#include "session_bus.h"

namespace korvadel {

namespace {
// A bus on this machine answers in milliseconds; a second is a bus that will not.
constexpr int kAnswerMilliseconds = 1000;

int MillisecondsLeft(const timespec& deadline) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long left =
      (deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
  return left > 0 ? static_cast<int>(left) : 0;
}

// The socket of a D-Bus address's first "unix:" entry (path= or abstract=); false for any other
// transport, which is left to GTK.
bool UnixSocketOf(const std::string& address, sockaddr_un& socketAddress, socklen_t& length) {
  if (address.compare(0, 5, "unix:") != 0) return false;
  const std::string entry = address.substr(5, address.find(';') - 5);
  socketAddress = {};
  socketAddress.sun_family = AF_UNIX;
  for (const char* key : {"path=", "abstract="}) {
    const std::size_t at = entry.find(key);
    if (at == std::string::npos || (at != 0 && entry[at - 1] != ',')) continue;
    const std::size_t from = at + std::strlen(key);
    const std::string name = entry.substr(from, entry.find(',', from) - from);
    const bool abstract = key[0] == 'a';
    if (name.size() + (abstract ? 1 : 0) >= sizeof socketAddress.sun_path) return false;
    std::memcpy(socketAddress.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
    return true;
  }
  return false;
}

enum class Answer { kAnswered, kMute, kUnknown };

// Whether the bus at `address` answers the greeting every D-Bus client starts with (the
// credentials byte and an authentication request) before `deadline`.
Answer BusAnswers(const std::string& address, const timespec& deadline) {
  sockaddr_un socketAddress;
  socklen_t length = 0;
  if (!UnixSocketOf(address, socketAddress, length)) return Answer::kUnknown;
  const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (bus < 0) return Answer::kUnknown;
  Answer answer = Answer::kMute;
  pollfd wait = {bus, POLLOUT, 0};
  if (connect(bus, reinterpret_cast<sockaddr*>(&socketAddress), length) != 0) {
    // No bus there: GTK finds none either and goes on without one.
    if (errno != EINPROGRESS) answer = Answer::kUnknown;
    if (errno != EINPROGRESS || poll(&wait, 1, MillisecondsLeft(deadline)) != 1) {
      close(bus);
      return answer;
    }
  }
  char greeting[64];
  const int size = std::snprintf(greeting, sizeof greeting, "%cAUTH EXTERNAL\r\n", '\0');
  if (send(bus, greeting, static_cast<std::size_t>(size), MSG_NOSIGNAL) == size) {
    wait = {bus, POLLIN, 0};
    char reply[16];
    if (poll(&wait, 1, MillisecondsLeft(deadline)) == 1 && recv(bus, reply, sizeof reply, 0) > 0) {
      answer = Answer::kAnswered;
    }
  }
  close(bus);
  return answer;
}

// The accessibility bus's address as the session bus's launcher gives it, asked within the
// bound; empty when there is no launcher, and unset when the launcher did not answer in time or
// answered with an error: GTK 4.18 crashes before its window shows when the launcher's answer to
// the same question is an error. Asked on a connection of its own: GLib's shared one would look
// the session bus up in the environment, which this thread must leave alone.
std::optional<std::string> AddressFromSessionBus(const std::string& sessionBus,
                                                 const timespec& deadline) {
  GDBusConnection* const session = g_dbus_connection_new_for_address_sync(
      sessionBus.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (session == nullptr) return "";
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, std::max(1, MillisecondsLeft(deadline)),
      nullptr, &error);
  g_object_unref(session);
  if (reply == nullptr) {
    const bool none = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                      g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
    g_error_free(error);
    if (none) return "";
    return std::nullopt;
  }
  const char* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  std::string found = address;
  g_variant_unref(reply);
  return found;
}

// What the preparation found, for the program's own thread to name in the environment.
struct Found {
  std::string program;
  std::string sessionBus;        // where the environment names none
  std::string accessibilityBus;  // where the environment names none
  bool sessionAnswered = false;  // the session bus answered, and was asked on
  bool mute = false;             // the accessibility bus does not answer
};
Found found;
std::thread looking;  // LookForBuses, while GTK loads

// GDBus does every connection's work on one thread of its own, started with the first connection
// and kept for the run. It is started here, on the program's thread before GTK loads, by a
// connection to nobody: a thread started while a library loads waits for the loading to end.
void StartGDBusWorker() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  GSocket* const socket = g_socket_new_from_fd(ends[0], nullptr);
  if (socket == nullptr) {
    close(ends[0]);
  } else {
    GSocketConnection* const stream = g_socket_connection_factory_create_connection(socket);
    GDBusConnection* const nobody = g_dbus_connection_new_sync(
        G_IO_STREAM(stream), nullptr, G_DBUS_CONNECTION_FLAGS_NONE, nullptr, nullptr, nullptr);
    if (nobody != nullptr) g_object_unref(nobody);
    g_object_unref(stream);
    g_object_unref(socket);
  }
  close(ends[1]);
}

void LookForBuses() {
  const char* chosen = std::getenv("GTK_A11Y");
  if (chosen != nullptr && *chosen != '\0') return;  // the user's choice stands
  timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += kAnswerMilliseconds / 1000;
  const char* given = std::getenv("AT_SPI_BUS_ADDRESS");
  std::optional<std::string> address = given != nullptr ? given : "";
  if (address->empty()) {
    // GTK asks the session bus's launcher, and the session bus can be as mute.
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string session = named != nullptr ? named : "";
    if (session.empty()) session = found.sessionBus = FindSessionBus();
    if (session.empty()) return;
    found.sessionAnswered = BusAnswers(session, deadline) != Answer::kMute;
    address = found.sessionAnswered ? AddressFromSessionBus(session, deadline) : std::nullopt;
    if (address && address->empty()) return;  // no bus: GTK goes on without one
    // GTK connects to the bus that was asked, not to one it would look up again.
    if (address) found.accessibilityBus = *address;
  }
  found.mute = !address || BusAnswers(*address, deadline) == Answer::kMute;
}

// The session bus's end is no reason to end the program, as it is for GLib's own connections.
void KeepSessionBus(GObject*, GAsyncResult* result, gpointer) {
  GDBusConnection* const session = g_bus_get_finish(result, nullptr);
  if (session != nullptr) g_dbus_connection_set_exit_on_close(session, FALSE);
}

void NameWhatWasFound() noexcept {
  if (looking.joinable()) looking.join();
  if (!found.sessionBus.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", found.sessionBus.c_str(), 1);
  // GDK asks the session bus for its file portal as GTK starts: GLib's shared connection to it is
  // made meanwhile, for GDK to take.
  if (found.sessionAnswered) g_bus_get(G_BUS_TYPE_SESSION, nullptr, KeepSessionBus, nullptr);
  if (!found.accessibilityBus.empty()) {
    setenv("AT_SPI_BUS_ADDRESS", found.accessibilityBus.c_str(), 1);
  }
  if (!found.mute) return;
  setenv("GTK_A11Y", "none", 1);
  std::fprintf(stderr,
               "%s: the accessibility bus does not answer; the window opens without it, and "
               "screen readers cannot read it\n",
               found.program.c_str());
}
}  // namespace

}  // namespace korvadel

extern "C" __attribute__((visibility("default"))) FinishPreparingFunction korvadel_prepare_device(
    const char* programName) noexcept {
  korvadel::found = {};
  korvadel::found.program = programName;
  korvadel::StartGDBusWorker();
  try {
    korvadel::looking = std::thread(korvadel::LookForBuses);
  } catch (const std::system_error&) {
    korvadel::LookForBuses();  // no thread to be had: in turn, then
  }
  return korvadel::NameWhatWasFound;
}
