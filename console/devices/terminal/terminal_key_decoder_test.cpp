#include "terminal_key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input_policy.h"

namespace korvadel {
namespace {

// An input as the console takes it: a typed character as the key the console's one
// character-to-key function makes of it, a named key by what it does.
std::string DescribeConsoleInput(const ConsoleInput& input) {
  if (input.kind == ConsoleInput::Kind::kCharacter ||
      input.kind == ConsoleInput::Kind::kAfterEscape) {
    const auto key = KeyFromCharacter(input.character);
    if (!key) return "none";
    char text[8];
    std::snprintf(text, sizeof text, "%02X", *key);
    return input.kind == ConsoleInput::Kind::kAfterEscape ? std::string("esc ") + text : text;
  }
  const InputMeaning meaning = MeaningOf(input);
  switch (meaning.action) {
    case InputMeaning::Action::kMoveView: {
      static const char* const kNames[] = {"up",       "down", "left", "right",    "pageup",
                                           "pagedown", "home", "end",  "scrollup", "scrolldown"};
      return kNames[static_cast<int>(meaning.view)];
    }
    case InputMeaning::Action::kClose:
      return "close";
    default:
      return meaning.answersBox ? "ok" : "other";
  }
}

std::string Describe(const TerminalInput& input) {
  switch (input.kind) {
    case TerminalInput::Kind::kInput:
      return DescribeConsoleInput(input.input);
    case TerminalInput::Kind::kPaste:
      return "paste " + input.text;
    case TerminalInput::Kind::kPress:
      return "press " + std::to_string(input.row) + "," + std::to_string(input.column);
    case TerminalInput::Kind::kRelease:
      return "release " + std::to_string(input.row) + "," + std::to_string(input.column);
  }
  return "?";
}

void Note(const std::optional<TerminalInput>& input, std::vector<std::string>& inputs) {
  // A character Windows-1252 lacks, the console drops.
  if (input && Describe(*input) != "none") inputs.push_back(Describe(*input));
}

std::vector<std::string> Decode(TerminalKeyDecoder& decoder, const std::string& bytes) {
  std::vector<std::string> inputs;
  for (const char b : bytes) Note(decoder.Feed(static_cast<std::uint8_t>(b)), inputs);
  return inputs;
}

// The same bytes as the device decodes them, read `readSize` at a time.
std::vector<std::string> DecodeInReads(const std::string& bytes, std::size_t readSize) {
  TerminalKeyDecoder decoder;
  std::vector<std::string> inputs;
  for (std::size_t start = 0; start < bytes.size(); start += readSize) {
    const std::string_view read = std::string_view(bytes).substr(start, readSize);
    std::size_t next = 0;
    while (next < read.size()) Note(decoder.FeedFrom(read, next), inputs);
  }
  return inputs;
}

TEST(TerminalKeyDecoderTest, TurnsBytesIntoInputs) {
  struct Case {
    std::string bytes;
    std::vector<std::string> inputs;
  };
  const std::vector<Case> cases = {
      // Characters, in UTF-8, as Windows-1252 codes; the rest are dropped.
      {"a1 ", {"61", "31", "20"}},
      {"\xC2\xAE\xC2\xB1\xE2\x82\xAC", {"AE", "B1", "80"}},
      {"\xE4\xB8\xAD\xC2\x85x", {"78"}},
      {"\xFF\xC3(", {"28"}},
      // Enter, both Backspaces, Ctrl+C and the other control keys pass on for the console.
      {"\r\n", {"0D", "0D"}},
      {"\x08\x7F", {"08", "08"}},
      {"\x03\x1A\t", {"03", "1A", "09"}},
      {"\x11", {"close"}},  // Ctrl+Q
      // The view keys, in normal and application cursor mode and with modifiers.
      {"\x1b[A\x1b[B\x1b[D\x1b[C", {"up", "down", "left", "right"}},
      {"\x1bOA\x1bOB\x1bOD\x1bOC", {"up", "down", "left", "right"}},
      {"\x1b[1;5A\x1b[1;2D", {"up", "left"}},
      {"\x1b[5~\x1b[6~\x1b[5;5~", {"pageup", "pagedown", "pageup"}},
      {"\x1b[1~\x1b[7~\x1b[H\x1bOH", {"home", "home", "home", "home"}},
      {"\x1b[4~\x1b[8~\x1b[F\x1bOF", {"end", "end", "end", "end"}},
      // Alt+F4 as xterm, rxvt and terminals that send Alt as a leading Escape have it.
      {"\x1b[1;3S", {"close"}},
      {"\x1b[1;4S\x1b[1;7S", {"close", "close"}},
      {"\x1b\x1bOS", {"close"}},
      {"\x1b\x1b[14~", {"close"}},
      {"\x1b[14;3~", {"close"}},
      // F4 alone or with other modifiers is no Close.
      {"\x1bOS\x1b[14~\x1b[1;2S\x1b[1;5S\x1b[S", {}},
      // Other sequences are swallowed whole, what follows them counts.
      {"\x1b[2~x", {"78"}},
      {"\x1b[?1;2cx", {"78"}},
      // A bracketed paste comes whole, for the console to type.
      {"\x1b[200~12\r\n3\x1b[201~x", {"paste 12\r\n3", "78"}},
      {"\x1b[200~\x1b[A\x1b[201~", {"paste \x1b[A"}},
      {"\x1b[200~a\x1b\x1b[20\x1b[201~", {"paste a\x1b\x1b[20"}},
      // One longer than the paste's limit is cut there, its end still found.
      {"\x1b[200~" + std::string(100000, '7') + "\x1b[201~\x03",
       {"paste " + std::string(65536, '7'), "03"}},
      // A character cut by the limit is cut there too.
      {"\x1b[200~" + std::string(65535, '7') + "\xC3\xA9\x1b[201~",
       {"paste " + std::string(65535, '7') + "\xC3"}},
      // Line ends, Backspaces, Ctrl+C and characters of any length are the paste's text.
      {"\x1b[200~1\r2\x08\x7F\x03\xC3\xA9\xE2\x82\xAC\x1b[201~",
       {"paste 1\r2\x08\x7F\x03\xC3\xA9\xE2\x82\xAC"}},
      {"\x1b[200~a\x1b[20x\x1b\x1b[201~x", {"paste a\x1b[20x\x1b", "78"}},
      {"\x1b[[Dx", {"78"}},
      {"\x1bOPx", {"78"}},
      {"\x1b[" + std::string(40, '1') + "Ax", {"78"}},
      // Replies to the terminal's queries never reach the dialogue: cursor reports, device
      // attributes, OSC strings up to BEL or ST, DCS strings; an Escape in a string that is no
      // ST begins a key of its own.
      {"\x1b[12;40Rx\x1b[1;1R", {"78"}},
      {"\x1b[?62;22c\x1b[>1;10;0cx", {"78"}},
      {"\x1b]11;rgb:0000/0000/0000\x07x", {"78"}},
      {"\x1b]10;rgb:ffff/ffff/ffff\x1b\\x", {"78"}},
      {"\x1bP1$r0m\x1b\\\x1b_apc\x1b\\x", {"78"}},
      {"\x1b]0;title\x1b[A", {"up"}},
      // A key after Escape, typed within the escape delay or with Alt, comes as such, for the
      // console to take as Escape and then that key: nothing typed is lost.
      {"\x1b"
       "12",
       {"esc 31", "32"}},
      {"\x1b"
       "a\x1b\xC3\xA9x",
       {"esc 61", "esc E9", "78"}},
      {"\x1b\r\x1b\x03\x1b\x7F", {"esc 0D", "esc 03", "esc 08"}},
      {"\x1b\x1b"
       "a",
       {"esc 61"}},
      {"\x1b\x11", {"close"}},            // Ctrl+Q stays the close key
      {"\x1b\xC3(x", {"esc 28", "78"}},   // a broken character after Escape is dropped
      {"\x1b\xC3\x1b[Ax", {"up", "78"}},  // a sequence that cuts one short
      // A control byte inside a sequence ends it and counts.
      {"\x1b[1\x03", {"03"}},
      {"\x1b[1\x1b[A", {"up"}},
      // The left mouse button, SGR and X10 reports, cells from 0.
      {"\x1b[<0;12;5M\x1b[<0;12;5m", {"press 4,11", "release 4,11"}},
      {"\x1b[<4;1;1M", {"press 0,0"}},
      {"\x1b[<64;3;3M\x1b[<65;3;3M", {"scrollup", "scrolldown"}},  // the wheel
      {"\x1b[<64;3;3m\x1b[<32;3;3M\x1b[<2;3;3M", {}},
      {"\x1b[<0;0;5M\x1b[<0;1M", {}},  // no such cell
      {"\x1b[M !\"\x1b[M#!\"", {"press 1,0", "release 1,0"}},
      {"\x1b[M`!!x", {"scrollup", "78"}},
      {"\x1b[Mb!!x", {"78"}},
  };
  for (const Case& c : cases) {
    TerminalKeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.bytes), c.inputs) << testing::PrintToString(c.bytes);
    EXPECT_FALSE(decoder.Pending()) << testing::PrintToString(c.bytes);
    // Read in pieces, their edges anywhere, a paste's text a run at a time.
    for (const std::size_t readSize : {1, 2, 3, 5, 7, 256, 4096}) {
      EXPECT_EQ(DecodeInReads(c.bytes, readSize), c.inputs)
          << testing::PrintToString(c.bytes) << " read " << readSize << " at a time";
    }
  }
}

TEST(TerminalKeyDecoderTest, AnEscapeThatNothingFollowsIsTheEscapeKey) {
  TerminalKeyDecoder decoder;
  EXPECT_EQ(Decode(decoder, "\x1b"), std::vector<std::string>{});
  EXPECT_TRUE(decoder.Pending());
  const auto escape = decoder.Idle();
  ASSERT_TRUE(escape);
  EXPECT_EQ(Describe(*escape), "ok");  // it answers the error box, and types nothing
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(Decode(decoder, "[A"), (std::vector<std::string>{"5B", "41"}));
  EXPECT_EQ(Decode(decoder, "\x1b[1"), std::vector<std::string>{});
  EXPECT_FALSE(decoder.Idle());  // half a sequence is no key
  EXPECT_EQ(Decode(decoder, "x"), std::vector<std::string>{"78"});
}

// A paste whose end marker never comes ends when the terminal falls quiet: keys are keys again.
TEST(TerminalKeyDecoderTest, APasteThatNeverEndsIsGivenUpWhenQuiet) {
  TerminalKeyDecoder decoder;
  EXPECT_EQ(Decode(decoder, "\x1b[200~12\x1b[20"), std::vector<std::string>{});
  EXPECT_TRUE(decoder.Pasting());
  const auto paste = decoder.Idle();
  ASSERT_TRUE(paste);
  EXPECT_EQ(Describe(*paste), "paste 12\x1b[20");
  EXPECT_EQ(Decode(decoder, "\x03\x11"), (std::vector<std::string>{"03", "close"}));
}

// Escape then "[" or "O", with nothing after them, were typed: they begin no sequence.
TEST(TerminalKeyDecoderTest, EscapeThenABracketOrOThatNothingFollowsAreKeys) {
  for (const std::string bytes : {"\x1b[", "\x1bO"}) {
    TerminalKeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, bytes), std::vector<std::string>{});
    const auto key = decoder.Idle();
    ASSERT_TRUE(key);
    EXPECT_EQ(Describe(*key), bytes == "\x1b[" ? "esc 5B" : "esc 4F");
    EXPECT_FALSE(decoder.Pending());
  }
}

}  // namespace
}  // namespace korvadel
