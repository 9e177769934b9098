#include "key_translation.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_policy.h"

namespace korvadel {
namespace {

constexpr KeyModifiers kNone;
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};

// What the inputs do in the dialogue, as the console's policy says: each key the line editor
// takes as its code, a break as "break", a close as "close", the window's shortcuts by name;
// keys that do nothing there are left out.
std::vector<std::string> Described(const std::vector<ConsoleInput>& inputs) {
  std::vector<std::string> described;
  for (const ConsoleInput& input : inputs) {
    const InputMeaning meaning = MeaningOf(input);
    switch (meaning.action) {
      case InputMeaning::Action::kTypeKey:
        if (meaning.key >= ' ' || meaning.key == '\r' || meaning.key == '\b') {
          described.push_back(std::to_string(meaning.key));
        }
        break;
      case InputMeaning::Action::kBreak:
        described.push_back("break");
        break;
      case InputMeaning::Action::kClose:
        described.push_back("close");
        break;
      case InputMeaning::Action::kCopy:
        described.push_back("copy");
        break;
      case InputMeaning::Action::kPaste:
        described.push_back(meaning.paste == PasteSource::kClipboard ? "paste" : "paste primary");
        break;
      case InputMeaning::Action::kZoom: {
        static constexpr const char* kSteps[] = {"zoom in", "zoom out", "zoom back"};
        described.push_back(kSteps[static_cast<int>(meaning.zoom)]);
        break;
      }
      default:
        break;
    }
  }
  return described;
}

TEST(KeyTranslationTest, TurnsWindowKeysIntoConsoleKeys) {
  struct Case {
    unsigned key;
    KeyModifiers held;
    std::string text;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {'a', kNone, "a", {"97"}},
      {'a', kShift, "A", {"65"}},
      {' ', kNone, " ", {"32"}},
      {XK_KP_7, kNone, "7", {"55"}},
      {0xE9, kNone, "\xC3\xA9", {"233"}},        // é is its Windows-1252 code
      {0x20AC, kNone, "\xE2\x82\xAC", {"128"}},  // so is the euro sign
      {0x109, kNone, "\xC4\x89", {}},            // a letter the code page lacks
      {0, kNone, "ab", {"97", "98"}},            // an input method's text
      {XK_BackSpace, kNone, "\b", {"8"}},
      {XK_Return, kNone, "\r", {"13"}},
      {XK_KP_Enter, kNone, "\r", {"13"}},
      // Linefeed, Ctrl+M and Ctrl+J are Enter, Ctrl+H is Backspace, as in the terminal.
      {XK_Linefeed, kNone, "\n", {"13"}},
      {'m', kCtrl, "\r", {"13"}},
      {'j', kCtrl, "\n", {"13"}},
      {'h', kCtrl, "\b", {"8"}},
      {'c', kCtrl, "\x03", {"break"}},
      // Ctrl+Shift+C copies, as in a terminal window, so Ctrl+C alone is the break key.
      {'c', kCtrlShift, "\x03", {"copy"}},
      {XK_Insert, kCtrl, "", {"copy"}},
      {'v', kCtrlShift, "\x16", {"paste"}},
      {XK_Insert, kShift, "", {"paste"}},
      {'v', kCtrl, "\x16", {}},
      // Zoom: Ctrl+plus however the keyboard makes the plus, Ctrl+minus, Ctrl+0.
      {'=', kCtrlShift, "+", {"zoom in"}},
      {'=', kCtrl, "=", {"zoom in"}},
      {'+', kCtrl, "+", {"zoom in"}},
      {XK_KP_Add, kCtrl, "+", {"zoom in"}},
      {'-', kCtrl, "-", {"zoom out"}},
      {XK_KP_Subtract, kCtrl, "-", {"zoom out"}},
      {'0', kCtrl, "0", {"zoom back"}},
      {'=', kCtrlAlt, "=", {}},
      {XK_KP_Add, kNone, "+", {"43"}},
      {XK_Pause, kCtrl, "", {"break"}},  // Ctrl+Break
      {XK_Pause, kNone, "", {}},
      {XK_Break, kCtrl, "", {"break"}},  // Ctrl+Pause as the keyboard map names it
      {'z', kCtrl, "\x1A", {}},          // Ctrl+Z, like every other control key
      {'1', kCtrl, "1", {}},
      {'a', kAlt, "a", {}},
      {XK_Escape, kNone, "\x1B", {}},
      {XK_Tab, kNone, "\t", {}},
      {XK_Delete, kNone, "\x7F", {}},
      {XK_Insert, kNone, "", {}},
      {XK_F4, kAlt, "", {"close"}},     // where the desktop leaves it to the window
      {'q', kCtrl, "\x11", {"close"}},  // Ctrl+Q, as in the terminal
      {XK_Shift_L, kShift, "", {}},
  };
  for (const Case& c : cases) {
    const std::vector<ConsoleInput> inputs = TranslateKey(c.key, c.held, c.text);
    EXPECT_EQ(Described(inputs), c.events) << "key " << c.key << " text " << c.text;
    for (const ConsoleInput& input : inputs) {
      EXPECT_NE(MeaningOf(input).action, InputMeaning::Action::kMoveView) << "key " << c.key;
    }
  }
}

TEST(KeyTranslationTest, EnterSpaceAndEscapeAnswerTheErrorBox) {
  struct Case {
    unsigned key;
    std::string text;
    bool answers;
  };
  const std::vector<Case> cases = {
      {XK_Return, "\r", true},   {XK_KP_Enter, "\r", true}, {' ', " ", true},
      {XK_Escape, "\x1B", true}, {'x', "x", false},         {XK_Delete, "\x7F", false},
  };
  for (const Case& c : cases) {
    const std::vector<ConsoleInput> inputs = TranslateKey(c.key, kNone, c.text);
    const bool answers = !inputs.empty() && MeaningOf(inputs[0]).answersBox;
    EXPECT_EQ(answers, c.answers) << "key " << c.key;
  }
}

TEST(KeyTranslationTest, ArrowPagingHomeAndEndOnlyScroll) {
  struct Case {
    unsigned key;
    ViewKey scroll;
  };
  const std::vector<Case> cases = {
      {XK_Up, ViewKey::kLineUp},       {XK_Down, ViewKey::kLineDown},
      {XK_Left, ViewKey::kColumnLeft}, {XK_Right, ViewKey::kColumnRight},
      {XK_Page_Up, ViewKey::kPageUp},  {XK_Page_Down, ViewKey::kPageDown},
      {XK_Home, ViewKey::kHome},       {XK_End, ViewKey::kEnd},
  };
  for (const Case& c : cases) {
    for (const KeyModifiers held : {kNone, kCtrl, kShift}) {
      const std::vector<ConsoleInput> inputs = TranslateKey(c.key, held, "");
      ASSERT_EQ(inputs.size(), 1u) << "key " << c.key;
      const InputMeaning meaning = MeaningOf(inputs[0]);
      EXPECT_EQ(meaning.action, InputMeaning::Action::kMoveView) << "key " << c.key;
      EXPECT_EQ(meaning.view, c.scroll) << "key " << c.key;
    }
  }
}

}  // namespace
}  // namespace korvadel
