#pragma once

#include <gtk/gtk.h>

#include <deque>

#include "console_device.h"

namespace korvadel {

// Takes the text of CLIPBOARD or PRIMARY as GDK hands it over, asynchronously, and types it as
// pasted inputs: only as much is read as the type-ahead holds, the rest is dropped unread. A
// large or slow owner never holds the window up; a new paste gives up the one under way.
class ClipboardPaste {
 public:
  ClipboardPaste(GtkWidget* widget, std::deque<ConsoleInput>& inputs);
  ~ClipboardPaste();
  ClipboardPaste(const ClipboardPaste&) = delete;
  ClipboardPaste& operator=(const ClipboardPaste&) = delete;

  void Request(PasteSource source);

 private:
  struct Transfer;
  static void OnOpened(GObject* clipboard, GAsyncResult* result, gpointer transfer);
  static void OnRead(GObject* stream, GAsyncResult* result, gpointer transfer);
  void GiveUp();

  GtkWidget* widget_;
  std::deque<ConsoleInput>& inputs_;
  GCancellable* underWay_ = nullptr;
};

}  // namespace korvadel
