#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console_input.h"
#include "screen_buffer.h"
#include "viewport.h"

namespace korvadel {

// What the console may ask of a device that has a clipboard and a zoom (see ConsoleDevice).
enum class PasteSource {
  kClipboard,
  kPrimarySelection,
};

enum class ZoomStep {
  kIn,
  kOut,
  kBack,  // to the size the device started with
};

// The number of whole cells a device shows at once.
struct CellExtent {
  int rows = ScreenBuffer::kRows;
  int columns = ScreenBuffer::kColumns;
};

// What the dialogue is doing, for a device whose caret shows it.
enum class DialoguePhase {
  kRunning,        // writing, or the error box is up
  kWaitingForKey,  // the dialogue waits for a key
  kInactive,       // a break stopped it: no key is taken any more
};

// The console's state as a device shows it.
struct ScreenView {
  const ScreenBuffer& screen;
  // Where the line being typed began; unset when no line is being typed. A device that writes
  // rows as a stream holds the typed characters back until their Enter.
  std::optional<ScreenPosition> lineInputStart;
  // The part of the screen in view.
  const Viewport& viewport;
  DialoguePhase phase = DialoguePhase::kRunning;
};

// Who can ask the user for an administrator's password when the system wants one, outside the
// console.
enum class PasswordAgent {
  kNone,
  kDesktop,   // the desktop session's own agent, in a window of its own
  kTerminal,  // a program of the system's, in the terminal the console lends it
};

// The one interface between the console and the thing that shows it. A device turns its native
// input into console inputs and shows the console's state; what an input means, the console
// decides. Texts are Windows-1252.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  virtual void ShowTitle(std::string_view title) = 0;
  virtual void ShowScreen(const ScreenView& view) = 0;
  virtual CellExtent VisibleCells() const = 0;
  // Blocks until there is an input.
  virtual ConsoleInput WaitForInput() = 0;
  // Never blocks: what arrived since the last call, if anything.
  virtual std::optional<ConsoleInput> PollInput() = 0;
  // Characters typed already, at most `max`, each of them text: no line end, no control
  // character. A device that has a run of them at hand (a file read in blocks) gives it in one
  // go, so that a long line costs what its keys mean, not a wait for each; none by default.
  virtual std::size_t TakeTypedRun(char32_t* out, std::size_t max) {
    (void)out;
    (void)max;
    return 0;
  }
  // Drops the characters typed already up to the first of `stops` (control characters below
  // 0x80), which is left to come as an input, or up to the end of what is at hand: for a line
  // that takes no more keys, so that the keys it refuses cost a search, not a key each. Drops
  // nothing by default.
  virtual void DropTypedRun(std::u32string_view stops) { (void)stops; }
  // Shows the run-time error box over the screen: true when it stays up until answered (the
  // console decides which input answers it), false when the message was given once.
  virtual bool ShowMessageBox(std::string_view message) = 0;
  // The window closes; nothing is shown after this.
  virtual void Close() = 0;
  // Why output could not be shown or input read (its end aside), in one line; else empty.
  virtual std::string_view OutputFailure() const { return {}; }

  // What a device with a selection, a clipboard or a zoom does when the console asks; a device
  // without them does nothing. A paste comes back as Pasted inputs (see PastedInputs), and a
  // zoom that changes the cells in view as a Resized input.
  virtual void CopySelection() {}
  virtual void Paste(PasteSource) {}
  virtual void Zoom(ZoomStep) {}

  virtual PasswordAgent WhichPasswordAgent() const { return PasswordAgent::kNone; }
  // Readable once a break or a close signal came, for a wait outside the console to watch and
  // leave to the console; -1 where there is none.
  virtual int SignalDescriptor() const { return -1; }
  // For kTerminal: the terminal is as it was before the console took it, as on a suspend, until
  // the console takes it back.
  virtual void LendTerminal() {}
  virtual void ReclaimTerminal() {}
};

}  // namespace korvadel
