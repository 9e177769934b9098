#include "selection_paste.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "cp1252.h"
#include "pasted_text.h"

namespace korvadel {

namespace {
// One incremental chunk is read whole, so that its deletion asks for the next one: no owner sends
// more than the largest request an X server takes, 16 MiB.
constexpr long kChunkLongs = 1L << 22;
}  // namespace

SelectionPaste::SelectionPaste(std::deque<ConsoleInput>& inputs) : inputs_(inputs) {
  Fl::add_system_handler(OnEvent, this);
}

SelectionPaste::~SelectionPaste() {
  Fl::remove_system_handler(OnEvent);
  if (requestor_ != 0) XDestroyWindow(fl_display, requestor_);
}

void SelectionPaste::Request(PasteSource source) {
  if (requestor_ == 0) {
    requestor_ =
        XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(fl_display, requestor_, PropertyChangeMask);
    property_ = XInternAtom(fl_display, "KORVADEL_PASTE", False);
    incremental_ = XInternAtom(fl_display, "INCR", False);
    utf8_ = XInternAtom(fl_display, "UTF8_STRING", False);
  }
  selection_ =
      source == PasteSource::kClipboard ? XInternAtom(fl_display, "CLIPBOARD", False) : XA_PRIMARY;
  Convert(utf8_);
}

void SelectionPaste::Convert(Atom target) {
  text_.clear();
  target_ = target;
  state_ = State::kAsked;
  XDeleteProperty(fl_display, requestor_, property_);
  XConvertSelection(fl_display, selection_, target, property_, requestor_, fl_event_time);
}

int SelectionPaste::OnEvent(void* event, void* paste) {
  return static_cast<SelectionPaste*>(paste)->Handle(*static_cast<XEvent*>(event)) ? 1 : 0;
}

bool SelectionPaste::Handle(const XEvent& event) {
  if (requestor_ == 0 || event.xany.window != requestor_) return false;
  if (event.type == SelectionNotify && state_ == State::kAsked) {
    if (event.xselection.property != None) {
      TakeProperty();
    } else if (target_ == utf8_) {
      Convert(XA_STRING);  // an owner of plain Latin-1 text only
    } else {
      state_ = State::kIdle;
    }
  } else if (event.type == PropertyNotify && state_ == State::kIncremental &&
             event.xproperty.atom == property_ && event.xproperty.state == PropertyNewValue) {
    TakeProperty();
  }
  return true;
}

// The whole text, or the start of an incremental transfer, or one of its chunks; an empty chunk
// ends it. Bytes beyond what is kept are read only to be dropped.
void SelectionPaste::TakeProperty() {
  const bool incremental = state_ == State::kIncremental;
  const long longs = incremental ? kChunkLongs : static_cast<long>(kPasteKeptBytes / 4 + 1);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(fl_display, requestor_, property_, 0, longs, False,
                                        AnyPropertyType, &type, &format, &count, &after, &data);
  // The deletion asks an incremental owner for the next chunk.
  XDeleteProperty(fl_display, requestor_, property_);
  if (status != Success) {
    state_ = State::kIdle;
  } else if (!incremental && type == incremental_) {
    state_ = State::kIncremental;
  } else {
    Keep(data, count, format);
    if (!incremental || count == 0) Deliver();
  }
  if (data != nullptr) XFree(data);
}

void SelectionPaste::Keep(const unsigned char* data, unsigned long count, int format) {
  if (data == nullptr || format != 8 || text_.size() >= kPasteKeptBytes) return;
  const std::size_t kept = std::min<std::size_t>(count, kPasteKeptBytes - text_.size());
  if (target_ == utf8_) {
    text_.append(reinterpret_cast<const char*>(data), kept);
  } else {
    for (std::size_t i = 0; i < kept; ++i) AppendUtf8(text_, data[i]);
  }
}

void SelectionPaste::Deliver() {
  state_ = State::kIdle;
  const std::vector<ConsoleInput> pasted = BoundedPastedInputs(text_);
  inputs_.insert(inputs_.end(), pasted.begin(), pasted.end());
  text_.clear();
}

}  // namespace korvadel
