/*
 * Checks the text that each view adds to the stream. One printer is kept across the views of a
 * test, so an expectation holds only what is new since the view before. Screens are built in
 * memory, and the start of the typed line is given only while a line is being typed.
 */
#include "stream_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "put_text.h"

namespace korvadel {
namespace {

const Viewport kView;  // a stream shows every row, whatever the view

std::string Printed(StreamPrinter& printer, const ScreenView& view) {
  std::string out;
  printer.Update(view, out);
  return out;
}

TEST(StreamPrinterTest, WritesRowsAsTheCursorLeavesThem) {
  ScreenBuffer screen;
  StreamPrinter printer(false);
  PutText(screen, "ab");
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), "ab");
  PutText(screen, "c");
  screen.NewRow();
  screen.NewRow();
  PutText(screen, " \xB1");
  // The "c" goes on after "ab", which is not written again; the second "\n" ends the row left
  // empty.
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), "c\n\n \xC2\xB1");
}

TEST(StreamPrinterTest, WritesAControlCodeAsTheBlankTheScreenShows) {
  ScreenBuffer screen;
  StreamPrinter printer(false);
  PutText(screen, "a\x1b[2J\x7F\tb");
  // ESC, DEL and the tab each give one blank.
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), "a [2J  b");
}

TEST(StreamPrinterTest, HoldsATypedLineBackUntilItsEnter) {
  ScreenBuffer screen;
  StreamPrinter printer(false);
  PutText(screen, "n: ");
  const ScreenPosition start = screen.Cursor();
  EXPECT_EQ(Printed(printer, {screen, start, kView}), "n: ");
  PutText(screen, std::string(85, 'x'));  // wraps while typed
  EXPECT_EQ(Printed(printer, {screen, start, kView}), "");
  // The prompt's 3 columns and 85 typed make 88, 8 of them on the second row; ten erasures leave
  // 78, back on the first row, so the line ends with a single "\n".
  for (int i = 0; i < 10; ++i) screen.EraseBack();
  screen.NewRow();
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), std::string(75, 'x') + "\n");
}

TEST(StreamPrinterTest, AWrappedRowEndsWithANewLine) {
  ScreenBuffer screen;
  StreamPrinter printer(false);
  PutText(screen, std::string(81, 'y'));
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), std::string(80, 'y') + "\ny");
}

TEST(StreamPrinterTest, KeepsUpWithScrolling) {
  ScreenBuffer screen;
  StreamPrinter printer(false);
  for (int row = 0; row < 40; ++row) {
    PutText(screen, std::to_string(row));
    screen.NewRow();
    // Viewed after each row, so that none scrolls off unwritten.
    EXPECT_EQ(Printed(printer, {screen, {}, kView}), std::to_string(row) + "\n");
  }
}

TEST(StreamPrinterTest, LeavesOutALineTheTerminalEchoedAlready) {
  ScreenBuffer screen;
  StreamPrinter printer(true);
  PutText(screen, "n: ");
  const ScreenPosition start = screen.Cursor();
  EXPECT_EQ(Printed(printer, {screen, start, kView}), "n: ");
  PutText(screen, "42");
  screen.NewRow();
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), "");
  PutText(screen, "next");
  // written_ stands at the new row's start by now, so neither "42" nor its "\n" turns up late.
  EXPECT_EQ(Printed(printer, {screen, {}, kView}), "next");
}

}  // namespace
}  // namespace korvadel
