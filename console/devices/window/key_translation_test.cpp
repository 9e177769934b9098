#include "key_translation.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

// The events as text: each key as its code, a break as "break".
std::vector<std::string> Described(const std::vector<DeviceEvent>& events) {
  std::vector<std::string> described;
  for (const DeviceEvent& event : events) {
    described.push_back(event.kind == DeviceEvent::Kind::kBreak ? "break"
                                                                : std::to_string(event.key));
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
      {'c', FL_CTRL, "\x03", {"break"}},
      {'c', FL_CTRL | FL_SHIFT, "\x03", {"break"}},
      {FL_Pause, FL_CTRL, "", {"break"}},  // Ctrl+Break
      {FL_Pause, 0, "", {}},
      {'z', FL_CTRL, "\x1A", {}},  // Ctrl+Z, like every other control key
      {'1', FL_CTRL, "1", {}},
      {'a', FL_ALT, "a", {}},
      {FL_Escape, 0, "\x1B", {}},
      {FL_Tab, 0, "\t", {}},
      {FL_Delete, 0, "\x7F", {}},
      {FL_Insert, 0, "", {}},
      {FL_F + 4, FL_ALT, "", {}},
      {FL_Shift_L, FL_SHIFT, "", {}},
  };
  for (const Case& c : cases) {
    const WindowKey key = TranslateKey(c.key, c.state, c.text);
    EXPECT_EQ(Described(key.events), c.events) << "key " << c.key << " text " << c.text;
    EXPECT_FALSE(key.scroll) << "key " << c.key;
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
      const WindowKey key = TranslateKey(c.key, state, "");
      EXPECT_TRUE(key.events.empty()) << "key " << c.key;
      EXPECT_EQ(key.scroll, c.scroll) << "key " << c.key;
    }
  }
}

}  // namespace
}  // namespace korvadel
