#include "key_translation.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_policy.h"

namespace korvadel {
namespace {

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

TEST(KeyTranslationTest, TurnsFltkKeysIntoConsoleKeys) {
  struct Case {
    int key;
    int state;
    std::string text;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {'a', 0, "a", {"97"}},
      {'a', FL_SHIFT | FL_CAPS_LOCK, "A", {"65"}},
      {' ', 0, " ", {"32"}},
      {FL_KP + '7', FL_NUM_LOCK, "7", {"55"}},
      {0xE9, 0, "\xC3\xA9", {"233"}},        // é is its Windows-1252 code
      {0x20AC, 0, "\xE2\x82\xAC", {"128"}},  // so is the euro sign
      {0x109, 0, "\xC4\x89", {}},            // a letter the code page lacks
      {0, 0, "ab", {"97", "98"}},            // an input method's text
      {FL_BackSpace, 0, "\b", {"8"}},
      {FL_Enter, 0, "\r", {"13"}},
      {FL_KP_Enter, 0, "\r", {"13"}},
      // Linefeed, Ctrl+M and Ctrl+J are Enter, Ctrl+H is Backspace, as in the terminal.
      {0xFF0A, 0, "\n", {"13"}},
      {'m', FL_CTRL, "\r", {"13"}},
      {'j', FL_CTRL, "\n", {"13"}},
      {'h', FL_CTRL, "\b", {"8"}},
      {'c', FL_CTRL, "\x03", {"break"}},
      // Ctrl+Shift+C copies, as in a terminal window, so Ctrl+C alone is the break key.
      {'c', FL_CTRL | FL_SHIFT, "\x03", {"copy"}},
      {FL_Insert, FL_CTRL, "", {"copy"}},
      {'v', FL_CTRL | FL_SHIFT, "\x16", {"paste"}},
      {FL_Insert, FL_SHIFT, "", {"paste"}},
      {'v', FL_CTRL, "\x16", {}},
      // Zoom: Ctrl+plus however the keyboard makes the plus, Ctrl+minus, Ctrl+0.
      {'=', FL_CTRL | FL_SHIFT, "+", {"zoom in"}},
      {'=', FL_CTRL, "=", {"zoom in"}},
      {'+', FL_CTRL, "+", {"zoom in"}},
      {FL_KP + '+', FL_CTRL | FL_NUM_LOCK, "+", {"zoom in"}},
      {'-', FL_CTRL, "-", {"zoom out"}},
      {FL_KP + '-', FL_CTRL, "-", {"zoom out"}},
      {'0', FL_CTRL, "0", {"zoom back"}},
      {'=', FL_CTRL | FL_ALT, "=", {}},
      {FL_KP + '+', FL_NUM_LOCK, "+", {"43"}},
      {FL_Pause, FL_CTRL, "", {"break"}},  // Ctrl+Break
      {FL_Pause, 0, "", {}},
      {'z', FL_CTRL, "\x1A", {}},  // Ctrl+Z, like every other control key
      {'1', FL_CTRL, "1", {}},
      {'a', FL_ALT, "a", {}},
      {FL_Escape, 0, "\x1B", {}},
      {FL_Tab, 0, "\t", {}},
      {FL_Delete, 0, "\x7F", {}},
      {FL_Insert, 0, "", {}},
      {FL_F + 4, FL_ALT, "", {"close"}},  // where the desktop leaves it to the window
      {'q', FL_CTRL, "\x11", {"close"}},  // Ctrl+Q, as in the terminal
      {FL_Shift_L, FL_SHIFT, "", {}},
  };
  for (const Case& c : cases) {
    const std::vector<ConsoleInput> inputs = TranslateKey(c.key, c.state, c.text);
    EXPECT_EQ(Described(inputs), c.events) << "key " << c.key << " text " << c.text;
    for (const ConsoleInput& input : inputs) {
      EXPECT_NE(MeaningOf(input).action, InputMeaning::Action::kMoveView) << "key " << c.key;
    }
  }
}

TEST(KeyTranslationTest, EnterSpaceAndEscapeAnswerTheErrorBox) {
  struct Case {
    int key;
    std::string text;
    bool answers;
  };
  const std::vector<Case> cases = {
      {FL_Enter, "\r", true},    {FL_KP_Enter, "\r", true}, {' ', " ", true},
      {FL_Escape, "\x1B", true}, {'x', "x", false},         {FL_Delete, "\x7F", false},
  };
  for (const Case& c : cases) {
    const std::vector<ConsoleInput> inputs = TranslateKey(c.key, 0, c.text);
    const bool answers = !inputs.empty() && MeaningOf(inputs[0]).answersBox;
    EXPECT_EQ(answers, c.answers) << "key " << c.key;
  }
}

TEST(KeyTranslationTest, ArrowPagingHomeAndEndOnlyScroll) {
  struct Case {
    int key;
    ViewKey scroll;
  };
  const std::vector<Case> cases = {
      {FL_Up, ViewKey::kLineUp},       {FL_Down, ViewKey::kLineDown},
      {FL_Left, ViewKey::kColumnLeft}, {FL_Right, ViewKey::kColumnRight},
      {FL_Page_Up, ViewKey::kPageUp},  {FL_Page_Down, ViewKey::kPageDown},
      {FL_Home, ViewKey::kHome},       {FL_End, ViewKey::kEnd},
  };
  for (const Case& c : cases) {
    for (const int state : {0, FL_CTRL, FL_SHIFT}) {
      const std::vector<ConsoleInput> inputs = TranslateKey(c.key, state, "");
      ASSERT_EQ(inputs.size(), 1u) << "key " << c.key;
      const InputMeaning meaning = MeaningOf(inputs[0]);
      EXPECT_EQ(meaning.action, InputMeaning::Action::kMoveView) << "key " << c.key;
      EXPECT_EQ(meaning.view, c.scroll) << "key " << c.key;
    }
  }
}

}  // namespace
}  // namespace korvadel
