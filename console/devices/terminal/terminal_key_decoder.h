#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal_input.h"
#include "utf8_decoder.h"

namespace korvadel {

// Bytes a terminal in raw mode sends to terminal inputs, fed one byte at a time, with no I/O.
// UTF-8 is decoded into typed characters, control characters (Ctrl+C among them) included.
// Escape sequences of the xterm family give the view keys, Alt+F4, the left mouse button, the
// wheel and a bracketed paste whole; any other sequence is swallowed whole. So are the
// terminal's replies to queries: cursor reports and device attributes (CSI), and the strings of
// OSC, DCS, SOS, PM and APC up to their BEL or ST. A character after Escape (Alt with it, or
// Escape typed just before it) is given as such, for the console to say what it means.
class TerminalKeyDecoder {
 public:
  std::optional<TerminalInput> Feed(std::uint8_t byte);
  // Feeds `bytes` from `next` on, `next` moving past each, up to the first input, which it gives;
  // none once every byte is fed. The same as feeding them one by one, but a paste's text comes a
  // run at a time, found by a search for the Escape that may begin its end.
  std::optional<TerminalInput> FeedFrom(std::string_view bytes, std::size_t& next);
  // Midway through an escape sequence.
  bool Pending() const { return state_ != State::kGround && state_ != State::kPaste; }
  // Midway through a bracketed paste, which may take longer than a sequence.
  bool Pasting() const { return state_ == State::kPaste; }
  // Nothing followed for a while: an Escape begun is the Escape key alone, the rest of a
  // sequence will not come, and a paste has ended.
  std::optional<TerminalInput> Idle();

 private:
  enum class State {
    kGround,
    kEscape,
    kCsi,
    kSs3,
    kLinuxFunction,
    kX10Mouse,
    kString,
    kStringEscape,
    kPaste,
  };

  std::optional<TerminalInput> FeedGround(std::uint8_t byte);
  std::optional<TerminalInput> FeedEscape(std::uint8_t byte);
  std::optional<TerminalInput> FeedCsi(std::uint8_t byte);
  std::optional<TerminalInput> FeedX10Mouse(std::uint8_t byte);
  std::optional<TerminalInput> FeedString(std::uint8_t byte);
  std::optional<TerminalInput> FeedPaste(std::uint8_t byte);
  std::optional<TerminalInput> FinishSs3(std::uint8_t final) const;
  std::optional<TerminalInput> FinishCsi(std::uint8_t final);
  void KeepPasted(std::string_view bytes);  // as far as the paste's limit holds
  // The bytes held back as the start of the end marker turned out to be text.
  void KeepHeldBack();
  TerminalInput EndPaste();

  State state_ = State::kGround;
  Utf8Decoder utf8_;
  bool alt_ = false;          // the sequence came after an Escape of its own: Alt held
  bool afterEscape_ = false;  // the character being decoded came right after an Escape
  std::string sequence_;      // parameter and intermediate bytes of a CSI sequence, or mouse bytes
  std::string paste_;         // a bracketed paste so far
  std::size_t pasteEndSeen_ = 0;  // bytes of the paste's end marker seen so far
};

}  // namespace korvadel
