// The programs in real windows, under an X server of the test's own: found by their captions,
// typed into with xdotool, closed with WM_DELETE_WINDOW, their cursor found on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "program_runner.h"
#include "window_test_display.h"

// Last: its macros would change the names of the headers above.
#include <X11/Xlib.h>

namespace korvadel {
namespace {

const std::string kReckonCaption = "Calculator v1.0 - Korvadel Creations";
const std::string kReckonDesktopId = "test.korvadel.reckon";
constexpr int kColumns = 80;
constexpr int kRows = 25;

struct Cell {
  int row;
  int column;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellLayout {
  int cellWidth;
  int cellHeight;
  int marginX;
  int marginY;
  // The middle of a cell, in the window.
  int X(int column) const { return marginX + column * cellWidth + cellWidth / 2; }
  int Y(int row) const { return marginY + row * cellHeight + cellHeight / 2; }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.Ready()) << "Xvfb did not start";
    setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" LSAN_SUPPRESSIONS, 1);
    // These are the FLTK window's tests, whatever the desktop running them has on.
    setenv("KORVADEL_WINDOW", "fltk", 1);
  }

  // Runs the program in a window and gives the window, once it shows, with the keys.
  WindowId Open(const std::string& path, const std::string& caption) {
    program_ = std::make_unique<RunningProgram>(path, std::vector<std::string>{"--window"});
    const WindowId window = display_.WaitForWindow(caption);
    if (window != 0) display_.Focus(window);
    return window;
  }

  // reckon's window once it shows the answer of 12 + 30, its cursor at the exit prompt; 0 if not.
  WindowId OpenReckonAtItsAnswer() {
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    if (window == 0) return 0;
    TypeLine("A");
    TypeLine("12");
    TypeLine("30");
    return WaitForCursorAt(window, {20, 25}) ? window : 0;
  }

  // The cells' size and place, read off the caret's block, the window being as large as the
  // cells and their margin.
  std::optional<CellLayout> Layout(WindowId window) {
    std::optional<PixelBox> caret;
    if (!PollUntil([&] { return (caret = display_.FindCursor(window)).has_value(); })) {
      return std::nullopt;
    }
    const PixelBox size = display_.Geometry(window);
    return CellLayout{caret->width, caret->height, (size.width - kColumns * caret->width) / 2,
                      (size.height - kRows * caret->height) / 2};
  }

  // The cell the cursor is drawn in.
  std::optional<Cell> CursorCell(WindowId window) {
    const PixelBox size = display_.Geometry(window);
    const auto cursor = display_.FindCursor(window);
    if (!cursor) return std::nullopt;
    const int left = (size.width - kColumns * cursor->width) / 2;
    const int top = (size.height - kRows * cursor->height) / 2;
    return Cell{(cursor->y - top) / cursor->height, (cursor->x - left) / cursor->width};
  }

  bool WaitForCursorAt(WindowId window, Cell cell) {
    return PollUntil([&] { return CursorCell(window) == cell; });
  }

  // Types a bad number at reckon's first number and gives the error box over `window`, once it
  // shows; 0 on time-out.
  WindowId ErrorBoxOfABadNumber(WindowId window) {
    TypeLine("A");
    TypeLine("12x");
    WindowId box = 0;
    PollUntil([&] {
      for (const WindowId candidate : display_.WindowsOfClass(kReckonDesktopId)) {
        if (candidate != window) box = candidate;
      }
      return box != 0;
    });
    return box;
  }

  // The caret goes, and stays away for longer than it blinks.
  bool CaretStaysHidden(WindowId window) {
    if (!PollUntil([&] { return !display_.FindCursor(window); })) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until) {
      if (display_.FindCursor(window)) return false;
    }
    return true;
  }

  // A property of a window as xprop shows its value: an atom's name, a window's number.
  static std::string WindowProperty(WindowId window, const std::string& property) {
    const std::string out =
        RunProgram(XPROP_PATH, "", {"-id", std::to_string(window), "-notype", property}).out;
    const std::size_t value = out.find_last_of(" #");
    if (value == std::string::npos || out.find("not found") != std::string::npos) return "";
    std::string text = out.substr(value + 1);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.starts_with("0x") ? std::to_string(std::stoul(text, nullptr, 16)) : text;
  }

  void TypeLine(const std::string& line) {
    display_.Type(line);
    display_.Key("Return");
  }

  TestDisplay display_;
  std::unique_ptr<RunningProgram> program_;
};

struct Dialogue {
  std::string program;
  std::string path;
  std::string caption;
  std::vector<std::string> lines;
  Cell exitPrompt;  // where the cursor waits after the exit prompt
};

void PrintTo(const Dialogue& dialogue, std::ostream* out) { *out << dialogue.program; }

class DialogueTest : public WindowTest, public ::testing::WithParamInterface<Dialogue> {};

TEST_P(DialogueTest, AWholeDialogueInAWindowOfItsOwnEndsWithZero) {
  const Dialogue& dialogue = GetParam();
  const WindowId window = Open(dialogue.path, dialogue.caption);
  ASSERT_NE(window, 0u) << "no window captioned " << dialogue.caption;
  // Sized to fit the 80 x 25 cells and an even margin, with no scroll bars; the caret is a block
  // as large as a cell.
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);
  EXPECT_GT(layout->marginX, 0);
  EXPECT_EQ(layout->marginX, layout->marginY);
  EXPECT_GT(layout->cellHeight, layout->cellWidth);

  for (std::size_t i = 0; i < dialogue.lines.size(); ++i) {
    TypeLine(dialogue.lines[i]);
    if (i == 0) display_.Key("Escape");  // does not close the window
  }
  ASSERT_TRUE(WaitForCursorAt(window, dialogue.exitPrompt));
  EXPECT_TRUE(display_.Screenshot(window, SCREENSHOT_DIR "/" + dialogue.program + "-window.png"));

  display_.Key("Return");
  const ProgramResult result = program_->Finish();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(PollUntil([&] { return !display_.IsVisible(window); }));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DialogueTest,
    ::testing::Values(Dialogue{"reckon", RECKON_PATH, kReckonCaption, {"A", "12", "30"}, {20, 25}},
                      Dialogue{"thermo",
                               THERMO_PATH,
                               "Celcius to Fahrenheit Converter v1.0 - Korvadel Creations",
                               {"98.6"},
                               {17, 25}}),
    [](const auto& info) { return info.param.program; });

// The window draws only what changed: while the dialogue waits, each blink of the caret is drawn
// in the caret's cell and nowhere else.
TEST_F(WindowTest, ACaretBlinkRepaintsOnlyTheCaretsCell) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(WaitForCursorAt(window, {7, 0}));
  display_.DamageDuring(window, std::chrono::milliseconds(300));  // the first drawing settles
  const std::vector<PixelBox> damage = display_.DamageDuring(window, std::chrono::seconds(2));
  EXPECT_FALSE(damage.empty());
  const int left = layout->marginX;
  const int top = layout->marginY + 7 * layout->cellHeight;
  for (const PixelBox& box : damage) {
    EXPECT_GE(box.x, left);
    EXPECT_GE(box.y, top);
    EXPECT_LE(box.x + box.width, left + layout->cellWidth);
    EXPECT_LE(box.y + box.height, top + layout->cellHeight);
  }
  display_.SendClose(window);
  EXPECT_EQ(program_->Finish().exitCode, 255);
}

TEST_F(WindowTest, ABadNumberShowsTheErrorBoxOverTheWindowAndItsOkExitsWithTheNumber) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  const WindowId box = ErrorBoxOfABadNumber(window);
  ASSERT_NE(box, 0u);
  EXPECT_EQ(display_.Caption(box), "");
  // The window stays as the failure left it: its caption, and the cursor on the row below "12x".
  EXPECT_EQ(display_.Caption(window), kReckonCaption);
  EXPECT_EQ(CursorCell(window), (Cell{10, 0}));
  // A dialog of the window's, which window managers give no minimise or maximise button.
  EXPECT_EQ(WindowProperty(box, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG");
  EXPECT_EQ(WindowProperty(box, "WM_TRANSIENT_FOR"), std::to_string(window));

  display_.Focus(box);
  display_.Key("Return");
  const ProgramResult result = program_->Finish();
  EXPECT_EQ(result.exitCode, 106);
  EXPECT_EQ(result.err, "");
}

// The same keys as in the terminal: Ctrl+M, Ctrl+J and Linefeed are Enter, Ctrl+H Backspace.
TEST_F(WindowTest, ControlKeysEndAndMendLinesAsInTheTerminal) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  display_.Type("A");
  display_.Key("ctrl+m");
  display_.Type("12x");
  display_.Key("ctrl+h");
  display_.Key("ctrl+j");
  display_.Type("30");
  display_.Key("Linefeed");
  ASSERT_TRUE(WaitForCursorAt(window, {20, 25}));
  display_.Key("Return");
  EXPECT_EQ(program_->Finish().exitCode, 0);
}

// Enter, Space and Escape answer the box, in the box or in the console's window; a close
// request while it is up ends the program at once with the error's number.
TEST_F(WindowTest, TheErrorBoxTakesItsAnswersAndACloseEndsWithTheErrorsNumber) {
  struct Case {
    std::string answer;  // a key, or "SIGTERM", or "close" for the window's Close button
    bool inBox;
  };
  const std::vector<Case> cases = {{"Escape", true},  {"space", true},    {"Return", false},
                                   {"Escape", false}, {"SIGTERM", false}, {"close", false},
                                   {"ctrl+q", true},  {"ctrl+q", false}};
  for (const Case& c : cases) {
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    ASSERT_NE(window, 0u);
    const WindowId box = ErrorBoxOfABadNumber(window);
    ASSERT_NE(box, 0u);
    display_.Focus(c.inBox ? box : window);
    display_.Type("7");  // typing does not answer it
    if (c.answer == "SIGTERM") {
      program_->Signal(SIGTERM);
    } else if (c.answer == "close") {
      display_.SendClose(window);
    } else {
      display_.Key(c.answer);
    }
    EXPECT_EQ(program_->Finish().exitCode, 106) << c.answer << (c.inBox ? " in the box" : "");
  }
}

// Another client grabs the X server, and then presses the middle button in the window: the paste
// asks the server, which does not answer the program while the grab lasts. A signal still ends
// the program, as the console decides, while the grab lasts.
TEST_F(WindowTest, ASignalEndsTheProgramWhileTheXServerDoesNotAnswerIt) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitForCursorAt(window, {7, 0}));
    Display* grabber = XOpenDisplay(nullptr);
    ASSERT_NE(grabber, nullptr);
    XGrabServer(grabber);
    XEvent press = {};
    press.xbutton.type = ButtonPress;
    press.xbutton.window = window;
    press.xbutton.button = Button2;
    press.xbutton.same_screen = True;
    press.xbutton.x = press.xbutton.y = 20;
    XSendEvent(grabber, window, False, ButtonPressMask, &press);
    XSync(grabber, False);
    const timespec asking = {0, 300'000'000};  // the press arrives; the paste's request waits
    nanosleep(&asking, nullptr);
    program_->Signal(signal);
    const ProgramResult result = program_->Finish();
    XCloseDisplay(grabber);  // the grab ends with it
    EXPECT_EQ(result.exitCode, 255) << strsignal(signal);
    EXPECT_EQ(result.err, "") << strsignal(signal);
  }
}

// The box leaves the row typed and the cursor's row below it in view: beside them over the
// window, or on the screen where the window is too low to have the room.
TEST_F(WindowTest, TheErrorBoxLeavesTheTypedRowInView) {
  for (const int rows : {kRows, 8}) {
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    ASSERT_NE(window, 0u);
    const auto layout = Layout(window);
    ASSERT_TRUE(layout);
    const PixelBox full = display_.Geometry(window);
    const int height = rows * layout->cellHeight + 2 * layout->marginY;
    display_.Resize(window, full.width, height);
    ASSERT_TRUE(PollUntil([&] { return display_.Geometry(window).height == height; })) << rows;
    const WindowId box = ErrorBoxOfABadNumber(window);
    ASSERT_NE(box, 0u) << rows;
    const auto caret = display_.FindCursor(window);
    ASSERT_TRUE(caret) << rows;
    const int typedRowTop = display_.Geometry(window).y + caret->y - layout->cellHeight;
    const PixelBox placed = display_.Geometry(box);
    EXPECT_TRUE(placed.y >= typedRowTop + 2 * layout->cellHeight ||
                placed.y + placed.height <= typedRowTop)
        << rows << " rows: the box from " << placed.y << " to " << placed.y + placed.height
        << ", the rows from " << typedRowTop << " to " << typedRowTop + 2 * layout->cellHeight;
    display_.SendClose(window);
    EXPECT_EQ(program_->Finish().exitCode, 106) << rows;
  }
}

TEST_F(WindowTest, TheCloseButtonExitsAtOnceWith255) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  display_.Type("A");  // in the middle of a line
  ASSERT_TRUE(WaitForCursorAt(window, {7, 1}));
  display_.SendClose(window);
  EXPECT_EQ(program_->Finish().exitCode, 255);
}

TEST_F(WindowTest, ABreakKeyLeavesTheWindowOpenAndInactiveUntilItIsClosed) {
  for (const std::string breakKey : {"ctrl+c", "ctrl+Pause"}) {
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    ASSERT_NE(window, 0u);
    TypeLine("A");
    ASSERT_TRUE(WaitForCursorAt(window, {9, 22}));
    display_.Key(breakKey);
    EXPECT_TRUE(PollUntil([&] {
      return display_.Caption(window) == "(Inactive " + kReckonCaption + ")";
    })) << breakKey;
    // The caret is gone; typing does nothing any more; the window stays until it is closed.
    EXPECT_TRUE(CaretStaysHidden(window)) << breakKey;
    TypeLine("12");
    display_.Key(breakKey);
    EXPECT_TRUE(display_.IsVisible(window));
    display_.SendClose(window);
    EXPECT_EQ(program_->Finish().exitCode, 255) << breakKey;
  }
}

TEST_F(WindowTest, ASmallerWindowScrollsAndItsViewFollowsTheCursor) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  TypeLine("A");
  ASSERT_TRUE(WaitForCursorAt(window, {9, 22}));
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);

  // Six rows high: the cursor's row 9 stays in view.
  const int height = 6 * layout->cellHeight + 2 * layout->marginY;
  display_.Resize(window, 40 * layout->cellWidth + 2 * layout->marginX, height);
  EXPECT_TRUE(PollUntil(
      [&] { return display_.Geometry(window).height == height && display_.FindCursor(window); }));
  display_.Key("Home");
  EXPECT_TRUE(CaretStaysHidden(window));
  display_.Key("Down");
  display_.Key("Page_Down");
  display_.Key("End");
  display_.Type("1");  // the echo brings the cursor back into view
  EXPECT_TRUE(PollUntil([&] { return display_.FindCursor(window).has_value(); }));
  // The next prompt scrolls the view a row: the caret's block is drawn in one cell, and none is
  // left where it was.
  std::optional<PixelBox> before;
  ASSERT_TRUE(PollUntil([&] { return (before = display_.FindCursor(window)).has_value(); }));
  display_.Key("Return");
  std::optional<PixelBox> caret;
  ASSERT_TRUE(PollUntil([&] {
    caret = display_.FindCursor(window);
    return caret && caret->x != before->x;
  }));
  EXPECT_EQ(caret->width, layout->cellWidth);
  EXPECT_EQ(caret->height, layout->cellHeight);

  display_.SendClose(window);
  EXPECT_EQ(program_->Finish().exitCode, 255);
}

// Pasted lines are typed as keys: the clipboard by Ctrl+Shift+V, PRIMARY by the middle button.
TEST_F(WindowTest, PastedLinesCompleteADialogue) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);
  auto clipboard = display_.Offer("clipboard", "A\r\n12\r\n");
  display_.Key("ctrl+shift+v");
  ASSERT_TRUE(WaitForCursorAt(window, {10, 21}));  // at the second number's prompt
  auto primary = display_.Offer("primary", "30\n");
  display_.Click(window, layout->X(40), layout->Y(3), 2);
  ASSERT_TRUE(WaitForCursorAt(window, {20, 25}));
  display_.Key("Return");
  EXPECT_EQ(program_->Finish().exitCode, 0);
  for (auto* xclip : {clipboard.get(), primary.get()}) {
    xclip->Signal(SIGTERM);
    xclip->Finish();
  }
}

TEST_F(WindowTest, ADragSelectsTheAnswerRowIntoPrimaryAndCtrlShiftCCopiesIt) {
  const WindowId window = OpenReckonAtItsAnswer();
  ASSERT_NE(window, 0u);
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);
  const std::string answer = "Answer is :   (12 + 30) =     42.00";
  display_.Drag(window, layout->X(0) - layout->cellWidth / 2, layout->Y(12), layout->X(79),
                layout->Y(12));
  EXPECT_TRUE(PollUntil([&] { return display_.Selection("primary") == answer; }))
      << display_.Selection("primary");
  display_.Key("ctrl+shift+c");
  EXPECT_TRUE(PollUntil([&] { return display_.Selection("clipboard") == answer; }));
  display_.Key("Return");
  EXPECT_EQ(program_->Finish().exitCode, 0);
}

// As in a terminal window: a drag from the window's corner, in the margin, to the opposite one
// takes the whole screen, a row a line; in a smaller window a drag held beyond its bottom edge
// scrolls the view and the selection down to rows that were out of view.
TEST_F(WindowTest, ADragFromTheMarginTakesTheNearestCellAndBeyondTheEdgeScrolls) {
  const WindowId window = OpenReckonAtItsAnswer();
  ASSERT_NE(window, 0u);
  const auto layout = Layout(window);
  ASSERT_TRUE(layout);
  const PixelBox size = display_.Geometry(window);
  display_.Drag(window, 0, 0, size.width - 1, size.height - 1);
  std::string primary;
  EXPECT_TRUE(PollUntil([&] {
    primary = display_.Selection("primary");
    return std::count(primary.begin(), primary.end(), '\n') == kRows - 1;
  })) << primary;
  EXPECT_NE(primary.find("Answer is :   (12 + 30) =     42.00"), std::string::npos) << primary;

  const int height = 6 * layout->cellHeight + 2 * layout->marginY;
  display_.Resize(window, 40 * layout->cellWidth + 2 * layout->marginX, height);
  ASSERT_TRUE(PollUntil([&] { return display_.Geometry(window).height == height; }));
  display_.Key("Home");
  ASSERT_TRUE(CaretStaysHidden(window));
  display_.Drag(window, layout->X(0), layout->Y(0), layout->X(10), height + 40, 2);
  EXPECT_TRUE(PollUntil([&] {
    primary = display_.Selection("primary");
    return primary.find("Answer is :") != std::string::npos;
  })) << primary;
  // The view went down with it, to the cursor's row, which shows once the view is drawn there.
  EXPECT_TRUE(PollUntil([&] { return display_.FindCursor(window).has_value(); }));
  display_.Key("Return");
  EXPECT_EQ(program_->Finish().exitCode, 0);
}

TEST_F(WindowTest, CtrlPlusZoomsInCtrlMinusOutAndCtrlZeroBack) {
  const WindowId window = Open(RECKON_PATH, kReckonCaption);
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(WaitForCursorAt(window, {7, 0}));
  const int width = display_.Geometry(window).width;
  display_.Key("ctrl+plus");
  EXPECT_TRUE(PollUntil([&] { return display_.Geometry(window).width > width; }));
  // The cells fill the larger window: the caret is in the same cell.
  EXPECT_TRUE(WaitForCursorAt(window, {7, 0}));
  display_.Key("ctrl+0");
  EXPECT_TRUE(PollUntil([&] { return display_.Geometry(window).width == width; }));
  display_.Key("ctrl+minus");
  EXPECT_TRUE(PollUntil([&] { return display_.Geometry(window).width < width; }));
  display_.SendClose(window);
  EXPECT_EQ(program_->Finish().exitCode, 255);
}

// The program's resident memory, in MiB.
long ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string word; status >> word;) {
    if (word == "VmRSS:" && status >> word) return std::stol(word) / 1024;
  }
  return -1;
}

// Hostile or odd input from the clipboard, the X resources and the X server: no crash, no hang,
// no Xlib dump. The window ends as a close request ends it: 255, or the error's number while the
// error box is up.
TEST_F(WindowTest, HostileInputFromTheDesktopEndsAsACloseRequest) {
  struct Case {
    std::string what;
    std::string resources;  // the X resources the program starts with
    bool errorBox;          // the fault comes while the error box is up
    std::function<void(WindowId)> fault;
    int exitCode;
    // The program may draw on its window before it hears it is gone: the server then refuses it,
    // which the program says in one line.
    bool mayBeRefused = false;
  };
  const auto close = [this](WindowId window) { display_.SendClose(window); };
  const auto disconnect = [this](WindowId window) { display_.Disconnect(window); };
  const auto destroy = [this](WindowId window) { display_.Destroy(window); };
  // Another client's window that is gone is no fault of the program's: it goes on.
  const auto refusedElsewhere = [this](WindowId window) {
    display_.RequestSelectionForNobody(window);
    EXPECT_NE(ErrorBoxOfABadNumber(window), 0u);
    display_.SendClose(window);
  };
  const auto hugeResize = [this](WindowId window) {
    display_.Resize(window, 40000, 40000);
    display_.SendClose(window);
  };
  // The paste types as much as the type-ahead holds, 64 keys: the dialogue's three lines, then
  // 56 of the characters at the exit prompt; the rest is dropped, and the window still answers.
  const auto hugePaste = [this](WindowId window) {
    auto clipboard = display_.Offer("clipboard", "A\n12\n30\n" + std::string(16 << 20, 'x'));
    display_.Key("ctrl+shift+v");
    EXPECT_TRUE(WaitForCursorAt(window, {21, 25 + 56 - kColumns}));
    EXPECT_LT(ResidentMiB(program_->Pid()), 200);
    display_.Key("Return");
    clipboard->Signal(SIGTERM);
    clipboard->Finish();
  };
  // An owner that never answers holds nothing up: Ctrl+Q and SIGTERM still end the program.
  std::vector<std::unique_ptr<RunningProgram>> stoppedOwners;
  const auto pasteFromAStoppedOwner = [&](const std::function<void()>& end) {
    return [&, end](WindowId) {
      // The last case's owner goes first: an offer's check of the clipboard could ask it, and
      // wait for it until its bound ran out.
      stoppedOwners.clear();
      stoppedOwners.push_back(display_.Offer("clipboard", "A\n"));
      stoppedOwners.back()->Signal(SIGSTOP);
      display_.Key("ctrl+shift+v");
      end();
    };
  };
  const std::vector<Case> cases = {
      {"a paste of 16 MB", "", false, hugePaste, 0},
      {"a paste from an owner that does not answer, then Ctrl+Q", "", false,
       pasteFromAStoppedOwner([this] { display_.Key("ctrl+q"); }), 255},
      {"a paste from an owner that does not answer, then SIGTERM", "", false,
       pasteFromAStoppedOwner([this] { program_->Signal(SIGTERM); }), 255},
      {"Xft.dpi far too large", "Xft.dpi: 1e308\n", false, close, 255},
      {"Xft.dpi beyond a double", "Xft.dpi: 1e999\n", false, close, 255},
      {"Xft.dpi not a number", "Xft.dpi: nan\n", false, close, 255},
      {"Xft.dpi negative", "Xft.dpi: -2147483648\n", false, close, 255},
      {"a resize beyond what X allows", "", false, hugeResize, 255},
      {"a resize beyond what X allows, the box up", "", true, hugeResize, 106},
      {"a selection asked for by a window that is gone", "", false, refusedElsewhere, 106},
      {"the window destroyed by another client", "", false, destroy, 255, true},
      {"the window destroyed by another client, the box up", "", true, destroy, 106, true},
      {"the display lost", "", false, disconnect, 255},
      {"the display lost, the box up", "", true, disconnect, 106},
  };
  for (const Case& c : cases) {
    display_.SetResources(c.resources);
    const WindowId window = Open(RECKON_PATH, kReckonCaption);
    ASSERT_NE(window, 0u) << c.what;
    if (c.errorBox) {
      ASSERT_NE(ErrorBoxOfABadNumber(window), 0u) << c.what;
    }
    c.fault(window);
    const ProgramResult result = program_->Finish();
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    if (c.mayBeRefused && result.err.starts_with("reckon: the X server refused a request: ")) {
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << c.what << ": " << result.err;
    } else {
      EXPECT_EQ(result.err, "") << c.what;
    }
  }
  for (const auto& owner : stoppedOwners) {
    owner->Signal(SIGKILL);
    owner->Finish();
  }
  display_.SetResources("");
}

// The caption reads right in the legacy WM_NAME too, the window has its program's icon, and its
// class is the program's desktop ID, which the shell matches to the launcher's StartupWMClass.
TEST_F(WindowTest, TheCaptionIsRightInEveryNamePropertyAndTheWindowHasItsIconAndItsId) {
  const std::string caption = "Sinhala Softwares from Korvadel Creations\u00AE";
  const WindowId window = Open(OMENDAY_PATH, caption);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(display_.LegacyCaption(window), caption);
  EXPECT_TRUE(display_.HasIcon(window));
  EXPECT_EQ(display_.WindowClass(window), std::make_pair(std::string("test.korvadel.omenday"),
                                                         std::string("Test.korvadel.omenday")));
  display_.SendClose(window);
  EXPECT_EQ(program_->Finish().exitCode, 255);
}

// The window and its error box open as large to the eye on a 192-dpi screen, or where Xft.dpi
// says 192, as on a 96-dpi one; the window as far as the screen has room.
TEST(WindowResolutionTest, AtTwiceTheResolutionTheWindowAndItsBoxOpenTwiceAsLarge) {
  setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" LSAN_SUPPRESSIONS, 1);
  struct Case {
    int serverDpi;
    std::string resources;
    bool windowFits;  // on the server's screen, as large to the eye as at 96 dpi
  };
  const std::vector<Case> cases = {{96, "", true}, {192, "", true}, {96, "Xft.dpi: 192\n", false}};
  std::vector<PixelBox> windows;
  std::vector<PixelBox> boxes;
  for (const Case& c : cases) {
    TestDisplay display(c.serverDpi);
    ASSERT_TRUE(display.Ready());
    display.SetResources(c.resources);
    RunningProgram program(RECKON_PATH, {"--window"});
    const WindowId window = display.WaitForWindow(kReckonCaption);
    ASSERT_NE(window, 0u) << c.serverDpi << " " << c.resources;
    windows.push_back(display.Geometry(window));
    display.Focus(window);
    for (const std::string line : {"A", "12x"}) {
      display.Type(line);
      display.Key("Return");
    }
    WindowId box = 0;
    PollUntil([&] {
      for (const WindowId candidate : display.WindowsOfClass(kReckonDesktopId)) {
        if (candidate != window) box = candidate;
      }
      return box != 0;
    });
    ASSERT_NE(box, 0u) << c.serverDpi << " " << c.resources;
    boxes.push_back(display.Geometry(box));
    display.SendClose(window);
    EXPECT_EQ(program.Finish().exitCode, 106);
  }
  for (std::size_t i = 1; i < cases.size(); ++i) {
    const std::string what = std::to_string(cases[i].serverDpi) + " " + cases[i].resources;
    if (cases[i].windowFits) {
      EXPECT_NEAR(static_cast<double>(windows[i].width) / windows[0].width, 2.0, 0.1) << what;
    }
    EXPECT_NEAR(static_cast<double>(boxes[i].width) / boxes[0].width, 2.0, 0.1) << what;
    EXPECT_NEAR(static_cast<double>(boxes[i].height) / boxes[0].height, 2.0, 0.1) << what;
  }
}

// Without a display, without the plugin, or for a device it does not know, --window says so in
// one line and exits 1.
TEST(WindowDeviceTest, UnavailableSaysWhyInOneLineAndExitsOne) {
  const std::filesystem::path tree =
      std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(tree / "bin");
  const std::filesystem::path alone = tree / "bin" / "reckon";
  std::filesystem::copy_file(RECKON_PATH, alone);
  struct Case {
    std::string program;
    // DISPLAY, WAYLAND_DISPLAY and KORVADEL_WINDOW, null where not set.
    std::vector<const char*> environment;
    std::string says;
  };
  const char* const kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "KORVADEL_WINDOW"};
  // No session bus: whatever the desktop running the test has on, its accessibility is off here.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  const std::string noDisplay = "neither WAYLAND_DISPLAY nor DISPLAY is set";
  const std::vector<Case> cases = {
      {RECKON_PATH, {nullptr, nullptr, nullptr}, noDisplay},
      {RECKON_PATH, {"", "", "fltk"}, noDisplay},
      {RECKON_PATH, {":7391", nullptr, nullptr}, "cannot open the display :7391"},
      {RECKON_PATH, {":7391", nullptr, ""}, "cannot open the display :7391"},
      {RECKON_PATH, {nullptr, "wayland-7391", "fltk"}, "the FLTK window needs an X display"},
      // The value is outside text: its control characters are shown, not sent.
      {RECKON_PATH,
       {":7391", nullptr, "\033]2;x\007"},
       "KORVADEL_WINDOW must be gtk or fltk, not '\\033]2;x\\007'"},
      {alone.string(), {":7391", nullptr, nullptr}, "the FLTK window device is not installed"},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (c.environment[i] == nullptr) {
        unsetenv(kVariables[i]);
      } else {
        setenv(kVariables[i], c.environment[i], 1);
      }
    }
    const ProgramResult result = RunProgram(c.program, "", {"--window"});
    EXPECT_EQ(result.exitCode, 1) << c.says;
    EXPECT_EQ(result.out, "") << c.says;
    EXPECT_EQ(result.err.rfind("reckon: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_EQ(result.err.find('\033'), std::string::npos) << result.err;
  }
  for (const char* variable : kVariables) unsetenv(variable);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::filesystem::remove_all(tree);
}

}  // namespace
}  // namespace korvadel
