#include "terminal_key_decoder.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace korvadel {

namespace {
constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kCtrlQ = 0x11;
constexpr std::size_t kLongestSequence = 32;  // anything longer is no key: swallowed unread
constexpr int kX10MouseBytes = 3;
// A bracketed paste: CSI 200 ~, the text, CSI 201 ~. What goes beyond the type-ahead's worth of a
// few lines is dropped, as keys beyond it would be, so that a paste of any size takes bounded
// memory.
constexpr int kPasteStart = 200;
constexpr std::string_view kPasteEnd = "\x1b[201~";
constexpr std::size_t kLongestPaste = 64 * 1024;

bool IsParameterByte(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool IsFinalByte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// The numbers of a parameter string such as "1;3"; empty when it holds anything else.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers(1, 0);
  for (const char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() < 100000) numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return {};
    }
  }
  return numbers;
}

// The modifier parameter of xterm's keys is 1 plus Shift 1, Alt 2, Ctrl 4.
bool HasAlt(int modifier) { return modifier > 1 && ((modifier - 1) & 2) != 0; }

// The left button, whatever Shift, Alt or Ctrl is held; not a motion or the wheel.
bool IsLeftButton(int button) { return (button & ~(4 | 8 | 16)) == 0; }

std::optional<TerminalInput> CursorKey(std::uint8_t final) {
  switch (final) {
    case 'A':
      return TerminalInput::Key(NamedKey::kUp);
    case 'B':
      return TerminalInput::Key(NamedKey::kDown);
    case 'C':
      return TerminalInput::Key(NamedKey::kRight);
    case 'D':
      return TerminalInput::Key(NamedKey::kLeft);
    case 'H':
      return TerminalInput::Key(NamedKey::kHome);
    case 'F':
      return TerminalInput::Key(NamedKey::kEnd);
    default:
      return std::nullopt;
  }
}

// CSI number ~, the keys of the editing block and the function keys of rxvt.
std::optional<TerminalInput> TildeKey(int number, bool alt) {
  switch (number) {
    case 1:
    case 7:
      return TerminalInput::Key(NamedKey::kHome);
    case 4:
    case 8:
      return TerminalInput::Key(NamedKey::kEnd);
    case 5:
      return TerminalInput::Key(NamedKey::kPageUp);
    case 6:
      return TerminalInput::Key(NamedKey::kPageDown);
    case 14:  // F4
      if (alt) return TerminalInput::Key(NamedKey::kAltF4);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A notch of the wheel, whatever Shift, Alt or Ctrl is held.
std::optional<TerminalInput> Wheel(int button) {
  switch (button & ~(4 | 8 | 16)) {
    case 64:
      return TerminalInput::Of(ConsoleInput::Of(Chord::kWheelUp));
    case 65:
      return TerminalInput::Of(ConsoleInput::Of(Chord::kWheelDown));
    default:
      return std::nullopt;
  }
}

// CSI < button ; column ; row M (pressed) or m (released), from 1.
std::optional<TerminalInput> SgrMouse(std::string_view parameters, std::uint8_t final) {
  const std::vector<int> numbers = Numbers(parameters);
  if (numbers.size() != 3) return std::nullopt;
  if (final == 'M') {
    if (const auto wheel = Wheel(numbers[0])) return wheel;
  }
  if (!IsLeftButton(numbers[0])) return std::nullopt;
  const int row = numbers[2] - 1;
  const int column = numbers[1] - 1;
  if (row < 0 || column < 0) return std::nullopt;
  if (final == 'M') return TerminalInput::Press(row, column);
  if (final == 'm') return TerminalInput::Release(row, column);
  return std::nullopt;
}
}  // namespace

std::optional<TerminalInput> TerminalKeyDecoder::Feed(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      return FeedGround(byte);
    case State::kEscape:
      return FeedEscape(byte);
    case State::kCsi:
      return FeedCsi(byte);
    case State::kSs3:
      state_ = State::kGround;
      return FinishSs3(byte);
    case State::kLinuxFunction:  // the Linux console's F1 to F5: ESC [ [ A to E
      state_ = State::kGround;
      return std::nullopt;
    case State::kX10Mouse:
      return FeedX10Mouse(byte);
    case State::kString:
      return FeedString(byte);
    case State::kPaste:
      return FeedPaste(byte);
    case State::kStringEscape:
      if (byte == '\\') {
        state_ = State::kGround;
        return std::nullopt;
      }
      // An Escape that is no string terminator begins a sequence of its own.
      state_ = State::kEscape;
      alt_ = false;
      return FeedEscape(byte);
  }
  return std::nullopt;
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedFrom(std::string_view bytes,
                                                          std::size_t& next) {
  while (next < bytes.size()) {
    // Text up to the next Escape is kept as FeedPaste keeps it, without a call for each byte.
    if (state_ == State::kPaste && pasteEndSeen_ == 0) {
      const std::string_view rest = bytes.substr(next);
      const std::size_t text = std::min(rest.find(static_cast<char>(kEscape)), rest.size());
      KeepPasted(rest.substr(0, text));
      next += text;
      if (next == bytes.size()) break;
    }
    if (auto input = Feed(static_cast<std::uint8_t>(bytes[next++]))) return input;
  }
  return std::nullopt;
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedGround(std::uint8_t byte) {
  if (byte == kEscape) {
    utf8_ = Utf8Decoder();
    alt_ = false;
    afterEscape_ = false;
    state_ = State::kEscape;
    return std::nullopt;
  }
  // In raw mode Ctrl+Q reaches the program as its byte: the key that closes the console.
  if (byte == kCtrlQ) {
    afterEscape_ = false;
    return TerminalInput::Key(NamedKey::kCtrlQ);
  }
  const auto character = utf8_.Feed(byte);
  if (!character) {
    if (utf8_.Idle()) afterEscape_ = false;  // a broken sequence: no character came
    return std::nullopt;
  }
  if (std::exchange(afterEscape_, false)) {
    return TerminalInput::Of(ConsoleInput::AfterEscape(*character));
  }
  return TerminalInput::Character(*character);
}

std::optional<TerminalInput> TerminalKeyDecoder::Idle() {
  afterEscape_ = false;  // what comes after a pause comes on its own
  const State state = std::exchange(state_, State::kGround);
  switch (state) {
    case State::kEscape:
      return TerminalInput::Key(NamedKey::kEscape);
    // Escape then "O" or "[" with nothing after them: keys typed, not a sequence begun.
    case State::kSs3:
      return TerminalInput::Of(ConsoleInput::AfterEscape('O'));
    case State::kCsi:
      if (sequence_.empty()) return TerminalInput::Of(ConsoleInput::AfterEscape('['));
      return std::nullopt;
    // A paste whose end never came (lost, or never sent): what came of it is the paste, and
    // keys are keys again.
    case State::kPaste:
      KeepHeldBack();
      return EndPaste();
    default:
      return std::nullopt;
  }
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedEscape(std::uint8_t byte) {
  switch (byte) {
    case '[':
      state_ = State::kCsi;
      sequence_.clear();
      return std::nullopt;
    case 'O':
      state_ = State::kSs3;
      return std::nullopt;
    case kEscape:  // Alt with a key that sends a sequence of its own
      alt_ = true;
      return std::nullopt;
    case ']':  // OSC, DCS, SOS, PM, APC: strings the terminal sends in reply, never keys
    case 'P':
    case 'X':
    case '^':
    case '_':
      state_ = State::kString;
      return std::nullopt;
    default:
      break;
  }
  // Any other key: what Escape then that key, or Alt with it, means is the console's to say.
  state_ = State::kGround;
  afterEscape_ = true;
  return FeedGround(byte);
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedCsi(std::uint8_t byte) {
  if (sequence_.empty() && byte == 'M') {
    state_ = State::kX10Mouse;
    return std::nullopt;
  }
  if (sequence_.empty() && byte == '[') {
    state_ = State::kLinuxFunction;
    return std::nullopt;
  }
  if (IsParameterByte(byte)) {
    if (sequence_.size() <= kLongestSequence) sequence_.push_back(static_cast<char>(byte));
    return std::nullopt;
  }
  state_ = State::kGround;
  if (IsFinalByte(byte)) {
    if (sequence_.size() > kLongestSequence) return std::nullopt;
    return FinishCsi(byte);
  }
  // A control or non-ASCII byte is no part of a sequence: it ends it and counts on its own.
  return FeedGround(byte);
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedX10Mouse(std::uint8_t byte) {
  sequence_.push_back(static_cast<char>(byte));
  if (sequence_.size() < kX10MouseBytes) return std::nullopt;
  state_ = State::kGround;
  // Button, column and row, each plus 32, the cells counted from 1; release names no button.
  const int button = static_cast<std::uint8_t>(sequence_[0]) - 32;
  const int column = static_cast<std::uint8_t>(sequence_[1]) - 33;
  const int row = static_cast<std::uint8_t>(sequence_[2]) - 33;
  if (button < 0 || column < 0 || row < 0) return std::nullopt;
  if (const auto wheel = Wheel(button)) return wheel;
  if ((button & 3) == 3) return TerminalInput::Release(row, column);
  if (IsLeftButton(button)) return TerminalInput::Press(row, column);
  return std::nullopt;
}

// The end marker is matched as the bytes come, so that it is found however long the paste is;
// bytes that may begin it are held back until they turn out to be text.
std::optional<TerminalInput> TerminalKeyDecoder::FeedPaste(std::uint8_t byte) {
  if (byte == static_cast<std::uint8_t>(kPasteEnd[pasteEndSeen_])) {
    if (++pasteEndSeen_ < kPasteEnd.size()) return std::nullopt;
    pasteEndSeen_ = 0;
    return EndPaste();
  }
  KeepHeldBack();
  // Only the marker's first byte, Escape, can begin it again.
  if (byte == kEscape) {
    pasteEndSeen_ = 1;
  } else {
    const char text = static_cast<char>(byte);
    KeepPasted(std::string_view(&text, 1));
  }
  return std::nullopt;
}

void TerminalKeyDecoder::KeepHeldBack() {
  KeepPasted(kPasteEnd.substr(0, std::exchange(pasteEndSeen_, 0)));
}

void TerminalKeyDecoder::KeepPasted(std::string_view bytes) {
  paste_.append(bytes.substr(0, kLongestPaste - std::min(paste_.size(), kLongestPaste)));
}

TerminalInput TerminalKeyDecoder::EndPaste() {
  state_ = State::kGround;
  return TerminalInput::Paste(std::exchange(paste_, {}));
}

std::optional<TerminalInput> TerminalKeyDecoder::FeedString(std::uint8_t byte) {
  constexpr std::uint8_t kBell = 0x07, kCancel = 0x18, kSubstitute = 0x1A;
  if (byte == kEscape) {
    state_ = State::kStringEscape;
  } else if (byte == kBell || byte == kCancel || byte == kSubstitute) {
    state_ = State::kGround;
  }
  return std::nullopt;
}

std::optional<TerminalInput> TerminalKeyDecoder::FinishSs3(std::uint8_t final) const {
  if (final == 'S') {  // F4
    if (alt_) return TerminalInput::Key(NamedKey::kAltF4);
    return std::nullopt;
  }
  return CursorKey(final);
}

std::optional<TerminalInput> TerminalKeyDecoder::FinishCsi(std::uint8_t final) {
  if (!sequence_.empty() && sequence_[0] == '<') {
    return SgrMouse(std::string_view(sequence_).substr(1), final);
  }
  const std::vector<int> numbers = Numbers(sequence_);
  if (numbers.empty()) return std::nullopt;  // private sequences are no keys
  const int number = numbers[0] == 0 ? 1 : numbers[0];
  const bool alt = alt_ || (numbers.size() > 1 && HasAlt(numbers[1]));
  if (final == '~' && number == kPasteStart) {
    state_ = State::kPaste;
    return std::nullopt;
  }
  if (final == '~') return TildeKey(number, alt);
  if (final == 'S') {  // F4 with a modifier, as xterm sends it
    if (alt) return TerminalInput::Key(NamedKey::kAltF4);
    return std::nullopt;
  }
  return CursorKey(final);
}

}  // namespace korvadel
