#pragma once

#include <gio/gio.h>

#include <set>
#include <string>

namespace korvadel {

// Watches for the program to become known on the accessibility bus: listed by its registry,
// where screen readers look up the application an event comes from, and GTK told who listens.
// Ready then; at once where GTK uses no accessibility bus; and after a bound where the bus or
// its registry does not answer, so that nothing waits on them for long. Made as the window is,
// before GTK registers the program.
class AccessibilityRegistration {
 public:
  AccessibilityRegistration();
  ~AccessibilityRegistration();
  AccessibilityRegistration(const AccessibilityRegistration&) = delete;
  AccessibilityRegistration& operator=(const AccessibilityRegistration&) = delete;

  // `ready` is called once it is ready: at once if it is.
  void WhenReady(void (*ready)(gpointer), gpointer data);

 private:
  struct PidQuestion;
  void BecomeReady();
  void Connect(const char* address);
  void AskRegistry();
  void AskPid(const std::string& name);
  void Confirm();
  static void OnLauncherBus(GObject* source, GAsyncResult* result, gpointer self);
  static void OnLauncherAnswer(GObject* source, GAsyncResult* result, gpointer self);
  static void OnConnected(GObject* source, GAsyncResult* result, gpointer self);
  static void OnChildren(GObject* source, GAsyncResult* result, gpointer self);
  static void OnPid(GObject* source, GAsyncResult* result, gpointer question);
  static void OnConfirmed(GObject* source, GAsyncResult* result, gpointer self);
  static gboolean OnPollDue(gpointer self);
  static gboolean OnBound(gpointer self);

  GCancellable* cancel_;  // every call in flight, cancelled once ready
  GDBusConnection* bus_ = nullptr;
  guint bound_ = 0;
  guint poll_ = 0;
  int pidsAsked_ = 0;
  std::set<std::string> others_;  // bus names known to be other processes'
  bool found_ = false;
  bool ready_ = false;
  void (*onReady_)(gpointer) = nullptr;
  gpointer readyData_ = nullptr;
};

}  // namespace korvadel
