/*
 * Reads text from a GDK clipboard in two asynchronous steps and appends it to the console's input
 * queue. Request starts the opening, OnOpened the read, and OnRead queues what came. One heap-made
 * Transfer passes along the callbacks, and its cancellable, shared with the paste, tells them when
 * the paste has dropped it or is gone.
 */
#include "clipboard_paste.h"

#include <memory>
#include <string>

#include "pasted_text.h"

namespace korvadel {

// One paste's state, which lives until GDK's last callback for it, also when it was given up;
// only a transfer that was not given up reaches its paste.
struct ClipboardPaste::Transfer {
  ClipboardPaste* paste;
  GCancellable* cancellable;
  GInputStream* stream = nullptr;
  std::string text = std::string(kPasteKeptBytes, '\0');

  ~Transfer() {
    if (stream != nullptr) g_object_unref(stream);
    g_object_unref(cancellable);
  }
  bool GivenUp() const { return g_cancellable_is_cancelled(cancellable); }
};

ClipboardPaste::ClipboardPaste(GtkWidget* widget, std::deque<ConsoleInput>& inputs)
    : widget_(widget), inputs_(inputs) {}

ClipboardPaste::~ClipboardPaste() { GiveUp(); }

void ClipboardPaste::GiveUp() {
  if (underWay_ == nullptr) return;
  g_cancellable_cancel(underWay_);
  g_object_unref(underWay_);
  underWay_ = nullptr;
}

void ClipboardPaste::Request(PasteSource source) {
  GiveUp();
  underWay_ = g_cancellable_new();
  // The transfer holds its own reference, so GivenUp still works after GiveUp has released the
  // paste's.
  auto* transfer = new Transfer{this, G_CANCELLABLE(g_object_ref(underWay_))};
  GdkClipboard* clipboard = source == PasteSource::kClipboard
                                ? gtk_widget_get_clipboard(widget_)
                                : gtk_widget_get_primary_clipboard(widget_);
  static const char* kTypes[] = {"text/plain;charset=utf-8", nullptr};
  gdk_clipboard_read_async(clipboard, kTypes, G_PRIORITY_DEFAULT, transfer->cancellable, OnOpened,
                           transfer);
}

void ClipboardPaste::OnOpened(GObject* clipboard, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(data));
  transfer->stream = gdk_clipboard_read_finish(GDK_CLIPBOARD(clipboard), result, nullptr, nullptr);
  if (transfer->stream == nullptr || transfer->GivenUp()) return;
  // OnRead owns the transfer from here; the read writes straight into its text, which must stay in
  // place until then.
  Transfer* reading = transfer.release();
  g_input_stream_read_all_async(reading->stream, reading->text.data(), reading->text.size(),
                                G_PRIORITY_DEFAULT, reading->cancellable, OnRead, reading);
}

void ClipboardPaste::OnRead(GObject* stream, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(data));
  gsize read = 0;
  // What came before a failure is typed still, as far as it goes.
  g_input_stream_read_all_finish(G_INPUT_STREAM(stream), result, &read, nullptr);
  // Must come before any use of the paste, whose destructor cancels and which may be gone.
  if (transfer->GivenUp()) return;
  // The buffer was made full size: after a read of 5 bytes it is cut to 5, or the zero bytes
  // behind them would be translated too.
  transfer->text.resize(read);
  const std::vector<ConsoleInput> pasted = BoundedPastedInputs(transfer->text);
  ClipboardPaste& paste = *transfer->paste;
  paste.inputs_.insert(paste.inputs_.end(), pasted.begin(), pasted.end());
  // A newer request would have cancelled this transfer, so underWay_ is still its own and is
  // released here.
  paste.GiveUp();
}

}  // namespace korvadel
