/*
 * Checks the text FinalRowsText leaves for a screen, and what it drops when the buffer is small.
 * Text cuts the string to the length returned, so unused bytes are not compared.
 */
#include "final_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "put_text.h"

namespace korvadel {
namespace {

std::string Text(const ScreenBuffer& screen, std::size_t size = kFinalRowsSize) {
  std::string out(size, '\0');
  out.resize(FinalRowsText(screen, out.data(), size));
  return out;
}

TEST(FinalRowsTest, AreTheRowsDownToTheLastOneWrittenInUtf8) {
  ScreenBuffer screen;
  PutText(screen, "Answer   ");
  screen.NewRow();
  screen.NewRow();
  PutText(screen, "\xAE\xB1 x");
  EXPECT_EQ(Text(screen), "Answer\r\n\r\n\xC2\xAE\xC2\xB1 x\r\n");

  screen.NewRow();  // the row the cursor moved on to holds nothing yet
  EXPECT_EQ(Text(screen), "Answer\r\n\r\n\xC2\xAE\xC2\xB1 x\r\n");

  ScreenBuffer blank;
  blank.NewRow();
  // Moving the cursor writes no cell, so no row counts as written.
  EXPECT_EQ(Text(blank), "");
}

TEST(FinalRowsTest, LeaveOutTheRowsThatDoNotFit) {
  ScreenBuffer screen;
  PutText(screen, "first");
  screen.NewRow();
  PutText(screen, "second");
  // "first" and its CR LF take 7 of the 12 bytes; "second" would need 8 more, so none of it
  // appears.
  EXPECT_EQ(Text(screen, 12), "first\r\n");
  EXPECT_EQ(Text(screen, 3), "");
}

}  // namespace
}  // namespace korvadel
