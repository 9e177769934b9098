#include "accessibility_registration.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace korvadel {

namespace {
// A registry on this machine lists an application within milliseconds of its start; two seconds
// is a bus that will not, and the focus goes to the screen without it.
constexpr guint kBoundMilliseconds = 2000;
// How often the registry is asked while it does not list the program yet.
constexpr guint kPollMilliseconds = 25;

constexpr char kRegistry[] = "org.a11y.atspi.Registry";

// Frees a finished call's error; whether it says the watch is gone or done, and then nothing of
// it may be touched.
bool Cancelled(GError* error) {
  const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  if (error != nullptr) g_error_free(error);
  return cancelled;
}

// A call's reply, or null with the error given back (see Cancelled).
GVariant* Reply(GObject* source, GAsyncResult* result, bool& cancelled) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  cancelled = Cancelled(error);
  return reply;
}
}  // namespace

struct AccessibilityRegistration::PidQuestion {
  AccessibilityRegistration* watch;
  std::string name;
};

AccessibilityRegistration::AccessibilityRegistration() : cancel_(g_cancellable_new()) {
  // GTK reads the same choice and address (named for it before it started, see accessibility_bus).
  const char* chosen = std::getenv("GTK_A11Y");
  if (chosen != nullptr && *chosen != '\0' && std::strcmp(chosen, "atspi") != 0) {
    ready_ = true;  // no accessibility bus: nothing to wait for
    return;
  }
  const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
  const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const bool given = address != nullptr && *address != '\0';
  if (!given && (session == nullptr || *session == '\0')) {
    ready_ = true;  // no session bus was found to ask for one (see FindSessionBus)
    return;
  }
  bound_ = g_timeout_add(kBoundMilliseconds, OnBound, this);
  if (given) {
    Connect(address);
  } else {
    g_bus_get(G_BUS_TYPE_SESSION, cancel_, OnLauncherBus, this);
  }
}

AccessibilityRegistration::~AccessibilityRegistration() {
  g_cancellable_cancel(cancel_);
  if (bound_ != 0) g_source_remove(bound_);
  if (poll_ != 0) g_source_remove(poll_);
  if (bus_ != nullptr) g_object_unref(bus_);
  g_object_unref(cancel_);
}

void AccessibilityRegistration::WhenReady(void (*ready)(gpointer), gpointer data) {
  if (ready_) {
    ready(data);
    return;
  }
  onReady_ = ready;
  readyData_ = data;
}

void AccessibilityRegistration::BecomeReady() {
  if (ready_) return;
  ready_ = true;
  g_cancellable_cancel(cancel_);
  if (bound_ != 0) g_source_remove(bound_);
  if (poll_ != 0) g_source_remove(poll_);
  bound_ = poll_ = 0;
  if (bus_ != nullptr) g_object_unref(bus_);
  bus_ = nullptr;
  if (onReady_ != nullptr) onReady_(readyData_);
}

void AccessibilityRegistration::OnLauncherBus(GObject*, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GDBusConnection* session = g_bus_get_finish(result, &error);
  if (Cancelled(error)) return;
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  if (session == nullptr) {
    self.BecomeReady();  // no session bus, so no accessibility bus for GTK either
    return;
  }
  g_dbus_connection_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                         nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, kBoundMilliseconds,
                         self.cancel_, OnLauncherAnswer, data);
  g_object_unref(session);
}

void AccessibilityRegistration::OnLauncherAnswer(GObject* source, GAsyncResult* result,
                                                 gpointer data) {
  bool cancelled = false;
  GVariant* reply = Reply(source, result, cancelled);
  if (cancelled) return;
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  if (reply == nullptr) {
    self.BecomeReady();
    return;
  }
  const char* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  self.Connect(address);
  g_variant_unref(reply);
}

void AccessibilityRegistration::Connect(const char* address) {
  g_dbus_connection_new_for_address(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancel_, OnConnected, this);
}

void AccessibilityRegistration::OnConnected(GObject*, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_finish(result, &error);
  if (Cancelled(error)) return;
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  if (bus == nullptr) {
    self.BecomeReady();  // GTK cannot reach the bus either
    return;
  }
  self.bus_ = bus;
  self.AskRegistry();
}

// The registry's children are the applications a screen reader can look up, each by its bus name.
void AccessibilityRegistration::AskRegistry() {
  g_dbus_connection_call(bus_, kRegistry, "/org/a11y/atspi/accessible/root",
                         "org.a11y.atspi.Accessible", "GetChildren", nullptr,
                         G_VARIANT_TYPE("(a(so))"), G_DBUS_CALL_FLAGS_NONE, kBoundMilliseconds,
                         cancel_, OnChildren, this);
}

void AccessibilityRegistration::OnChildren(GObject* source, GAsyncResult* result, gpointer data) {
  bool cancelled = false;
  GVariant* reply = Reply(source, result, cancelled);
  if (cancelled) return;
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  if (reply == nullptr) {
    self.BecomeReady();  // no registry: no reader looks anything up there
    return;
  }
  GVariantIter* children = nullptr;
  g_variant_get(reply, "(a(so))", &children);
  const char* name = nullptr;
  const char* path = nullptr;
  while (g_variant_iter_next(children, "(&s&o)", &name, &path)) {
    if (self.others_.count(name) == 0) self.AskPid(name);
  }
  g_variant_iter_free(children);
  g_variant_unref(reply);
  if (self.pidsAsked_ == 0) self.poll_ = g_timeout_add(kPollMilliseconds, OnPollDue, data);
}

gboolean AccessibilityRegistration::OnPollDue(gpointer data) {
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  self.poll_ = 0;
  self.AskRegistry();
  return G_SOURCE_REMOVE;
}

void AccessibilityRegistration::AskPid(const std::string& name) {
  ++pidsAsked_;
  g_dbus_connection_call(
      bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetConnectionUnixProcessID", g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, kBoundMilliseconds, cancel_, OnPid, new PidQuestion{this, name});
}

void AccessibilityRegistration::OnPid(GObject* source, GAsyncResult* result, gpointer data) {
  auto* question = static_cast<PidQuestion*>(data);
  bool cancelled = false;
  GVariant* reply = Reply(source, result, cancelled);
  if (cancelled) {
    delete question;
    return;
  }
  auto& self = *question->watch;
  --self.pidsAsked_;
  guint32 pid = 0;
  if (reply != nullptr) {
    g_variant_get(reply, "(u)", &pid);
    g_variant_unref(reply);
  }
  if (pid == static_cast<guint32>(getpid())) {
    if (!self.found_) self.Confirm();
    self.found_ = true;
  } else {
    self.others_.insert(question->name);  // another's, or gone
  }
  delete question;
  if (self.pidsAsked_ == 0 && !self.found_) {
    self.poll_ = g_timeout_add(kPollMilliseconds, OnPollDue, &self);
  }
}

// Once the registry lists the program, GTK asks it for the readers listening, and sends nothing
// until it has their answer: a question of the same kind, asked now, is answered after GTK's.
void AccessibilityRegistration::Confirm() {
  g_dbus_connection_call(bus_, kRegistry, "/org/a11y/atspi/registry", kRegistry,
                         "GetRegisteredEvents", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE,
                         kBoundMilliseconds, cancel_, OnConfirmed, this);
}

void AccessibilityRegistration::OnConfirmed(GObject* source, GAsyncResult* result, gpointer data) {
  bool cancelled = false;
  GVariant* reply = Reply(source, result, cancelled);
  if (cancelled) return;
  if (reply != nullptr) g_variant_unref(reply);
  static_cast<AccessibilityRegistration*>(data)->BecomeReady();
}

gboolean AccessibilityRegistration::OnBound(gpointer data) {
  auto& self = *static_cast<AccessibilityRegistration*>(data);
  self.bound_ = 0;
  self.BecomeReady();
  return G_SOURCE_REMOVE;
}

}  // namespace korvadel
