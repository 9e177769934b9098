/*
 * Keeps the descriptions of the console's keys as one constant table and makes a short hint from
 * it. A row joins the words for a key or group of keys with the devices it works on and, where
 * there are any, the inputs it arrives as and the meaning they share, so the words can be held
 * against what MeaningOf gives for those inputs. KeyLabels hands out the whole table, while
 * KeyHint picks the few rows that carry a hint, in table order. The small constants ahead of the
 * table are the pieces its rows are built from.
 */
#include "key_labels.h"

#include <string_view>

#include "console_input.h"

namespace korvadel {

namespace {
using Action = InputMeaning::Action;
using Kind = ConsoleInput::Kind;

constexpr KeyDevices kWindowAndTerminal{.window = true, .terminal = true};
constexpr KeyDevices kWindow{.window = true};
constexpr KeyDevices kTerminal{.terminal = true};
constexpr KeyDevices kStream{.stream = true};

constexpr ConsoleInput Key(NamedKey key) { return {.kind = Kind::kKey, .key = key}; }
constexpr ConsoleInput Typed(char32_t character) {
  return {.kind = Kind::kCharacter, .character = character};
}
constexpr ConsoleInput Made(Chord chord) { return {.kind = Kind::kChord, .chord = chord}; }
constexpr ConsoleInput kCloseRequest{.kind = Kind::kCloseRequest};

// The flag is set because a typed Enter does both: it ends the line and answers the error box. A
// pasted one lacks the flag, so this describes typed input only.
constexpr InputMeaning kEndsLine{
    .action = Action::kTypeKey, .key = keys::kEnter, .answersBox = true};
// No flag here: MeaningOf does not let Backspace answer the box.
constexpr InputMeaning kTakesBack{.action = Action::kTypeKey, .key = keys::kBackspace};
constexpr InputMeaning kBreaks{.action = Action::kBreak};
constexpr InputMeaning kCloses{.action = Action::kClose};
// Only the action is common to the rows that use this. The view stays at its default, kHome, while
// the inputs differ, as kUp gives kLineUp, so a comparison of whole meanings would fail for nearly
// all of them.
constexpr InputMeaning kMovesView{.action = Action::kMoveView};
// Only the flag is common to the inputs of this row: Enter and Space type a key as well, while
// Escape and a click on OK have no action.
constexpr InputMeaning kAnswersBox{.answersBox = true};
constexpr InputMeaning kCopies{.action = Action::kCopy};
constexpr InputMeaning Pastes(PasteSource source) {
  return {.action = Action::kPaste, .paste = source};
}
constexpr InputMeaning Zooms(ZoomStep step) { return {.action = Action::kZoom, .zoom = step}; }

// The same key can come as a named key or as a character: '\r' is Ctrl+M and '\n' is Ctrl+J, and
// KeyFromCharacter turns both into Enter.
constexpr ConsoleInput kEnterKeys[] = {Key(NamedKey::kEnter), Key(NamedKey::kKeypadEnter),
                                       Key(NamedKey::kLinefeed), Typed('\r'), Typed('\n')};
// 0x08 is Ctrl+H. DEL has the same meaning but is left to a row of its own for the terminal, and
// to the stream's row.
constexpr ConsoleInput kBackspaceKeys[] = {Key(NamedKey::kBackspace), Typed(0x08)};
constexpr ConsoleInput kCtrlC[] = {Typed(keys::kCtrlC)};
// Ctrl+Q has to be the named key: as the character 0x11 it would be typed into the line and close
// nothing.
constexpr ConsoleInput kCloseKeys[] = {Key(NamedKey::kCtrlQ), Key(NamedKey::kAltF4)};
constexpr ConsoleInput kArrowKeys[] = {Key(NamedKey::kUp),     Key(NamedKey::kDown),
                                       Key(NamedKey::kLeft),   Key(NamedKey::kRight),
                                       Key(NamedKey::kPageUp), Key(NamedKey::kPageDown)};
constexpr ConsoleInput kHomeEnd[] = {Key(NamedKey::kHome), Key(NamedKey::kEnd)};
constexpr ConsoleInput kWheel[] = {Made(Chord::kWheelUp), Made(Chord::kWheelDown)};
constexpr ConsoleInput kBoxAnswers[] = {
    Key(NamedKey::kEnter), Typed(' '), Key(NamedKey::kEscape), {.kind = Kind::kBoxOk}};
constexpr ConsoleInput kCtrlBreak[] = {Key(NamedKey::kBreak)};
// One input serves three rows, the window's Close button, a hung-up terminal and the end of a
// stream, as MeaningOf does not tell them apart.
constexpr ConsoleInput kCloseRequests[] = {kCloseRequest};
constexpr ConsoleInput kCopyChords[] = {Made(Chord::kCtrlShiftC), Made(Chord::kCtrlInsert)};
constexpr ConsoleInput kMiddleButton[] = {Made(Chord::kMiddleButton)};
constexpr ConsoleInput kPasteChords[] = {Made(Chord::kCtrlShiftV), Made(Chord::kShiftInsert)};
// The wheel turned with Ctrl is a chord of its own, apart from kWheelUp, which scrolls.
constexpr ConsoleInput kLargerChords[] = {Made(Chord::kCtrlPlus), Made(Chord::kCtrlEquals),
                                          Made(Chord::kCtrlKeypadPlus), Made(Chord::kCtrlWheelUp)};
constexpr ConsoleInput kSmallerChords[] = {Made(Chord::kCtrlMinus), Made(Chord::kCtrlKeypadMinus),
                                           Made(Chord::kCtrlWheelDown)};
constexpr ConsoleInput kCtrlZero[] = {Made(Chord::kCtrlZero)};
constexpr ConsoleInput kDel[] = {Typed(0x7F)};
constexpr ConsoleInput kLineEnds[] = {Typed('\r'), Typed('\n')};
constexpr ConsoleInput kBackspaceBytes[] = {Typed(0x08), Typed(0x7F)};

// Rows stand in groups by device: shared by window and terminal, then window, terminal and stream.
// A row without `inputs`, such as dragging or SIGTSTP, describes something that has no entry in
// MeaningOf. `detail` reads straight on from `does` and brings its own punctuation or space, so
// the two join with nothing between them. The order of rows with a `hint` is the order KeyHint
// shows them in.
constexpr KeyLabel kKeyLabels[] = {
    {.devices = kWindowAndTerminal,
     .keys = "Enter",
     .does = "ends the line typed; so do keypad Enter, Linefeed, Ctrl+M and Ctrl+J",
     .inputs = kEnterKeys,
     .meaning = kEndsLine},
    {.devices = kWindowAndTerminal,
     .keys = "Backspace or Ctrl+H",
     .does = "takes back the last character typed",
     .inputs = kBackspaceKeys,
     .meaning = kTakesBack},
    {.devices = kWindowAndTerminal,
     .keys = "Ctrl+C",
     .does = "a break key: the dialogue stops until the window is closed",
     .inputs = kCtrlC,
     .meaning = kBreaks},
    {.devices = kWindowAndTerminal,
     .keys = "Ctrl+Q or Alt+F4",
     .does = "closes the window: the program ends with 255",
     .inputs = kCloseKeys,
     .meaning = kCloses,
     .hint = "Ctrl+Q"},
    {.devices = kWindowAndTerminal,
     .keys = "arrows, Page Up/Down",
     .does = "move the view when it is smaller than 80 x 25",
     .detail = "; they do nothing else",
     .inputs = kArrowKeys,
     .meaning = kMovesView,
     .hint = "arrows, PgUp/PgDn"},
    {.devices = kWindowAndTerminal,
     .keys = "Home, End",
     .does = "move the view to the top, and to the cursor's row",
     .inputs = kHomeEnd,
     .meaning = kMovesView},
    {.devices = kWindowAndTerminal,
     .keys = "the mouse wheel",
     .does = "scrolls the view three rows",
     .inputs = kWheel,
     .meaning = kMovesView,
     .hint = "wheel"},
    {.devices = kWindowAndTerminal,
     .keys = "Enter, Space, Escape or a click on OK",
     .does = "answers the run-time error box: the program ends with the error's number, as it "
             "does at once when the window is closed while the box is up",
     .inputs = kBoxAnswers,
     .meaning = kAnswersBox},

    {.devices = kWindow,
     .keys = "Ctrl+Break",
     .does = "a break key, as Ctrl+C",
     .inputs = kCtrlBreak,
     .meaning = kBreaks},
    {.devices = kWindow,
     .keys = "the Close button",
     .does = "closes the window, as Ctrl+Q (Escape does not)",
     .inputs = kCloseRequests,
     .meaning = kCloses},
    {.devices = kWindow,
     .keys = "drag, double click, triple click",
     .does = "selects cells, a word, a row: the PRIMARY selection",
     .detail = "; with the left button, from the nearest cell for a press in the margin. "
               "Held beyond the window's edge, the drag scrolls the view"},
    {.devices = kWindow,
     .keys = "Ctrl+Shift+C or Ctrl+Insert",
     .does = "copies the selection to the clipboard",
     .detail = ", as UTF-8, a row a line, trailing blanks cut",
     .inputs = kCopyChords,
     .meaning = kCopies},
    {.devices = kWindow,
     .keys = "the middle button",
     .does = "pastes the PRIMARY selection, typed as keys",
     .detail = " (a line end is one Enter)",
     .inputs = kMiddleButton,
     .meaning = Pastes(PasteSource::kPrimarySelection)},
    {.devices = kWindow,
     .keys = "Ctrl+Shift+V or Shift+Insert",
     .does = "pastes the clipboard, typed as keys",
     .detail = ". A paste is typed only while the dialogue takes keys, and only as many as the "
               "type-ahead holds (64), the rest dropped; copying, zooming and scrolling work in "
               "every state",
     .inputs = kPasteChords,
     .meaning = Pastes(PasteSource::kClipboard)},
    {.devices = kWindow,
     .keys = "Ctrl+plus, Ctrl+= or Ctrl+keypad plus",
     .does = "larger cells; Ctrl+wheel up too",
     .inputs = kLargerChords,
     .meaning = Zooms(ZoomStep::kIn)},
    {.devices = kWindow,
     .keys = "Ctrl+minus or Ctrl+keypad minus",
     .does = "smaller cells; Ctrl+wheel down too",
     .inputs = kSmallerChords,
     .meaning = Zooms(ZoomStep::kOut)},
    {.devices = kWindow,
     .keys = "Ctrl+0",
     .does = "the cells back to their starting size",
     .inputs = kCtrlZero,
     .meaning = Zooms(ZoomStep::kBack)},

    {.devices = kTerminal,
     .keys = "DEL",
     .does = "takes back the last character, as Backspace",
     .inputs = kDel,
     .meaning = kTakesBack},
    {.devices = kTerminal,
     .keys = "a hung-up terminal",
     .does = "closes the window, as Ctrl+Q",
     .inputs = kCloseRequests,
     .meaning = kCloses},
    {.devices = kTerminal,
     .keys = "a stop (SIGTSTP)",
     .does = "gives the terminal back as it was; fg takes it again",
     .detail = " and draws it anew (what is given back: the terminal's modes, screen and title)"},

    {.devices = kStream,
     .keys = "CR, LF or CR LF",
     .does = "ends a line; a last line without one still counts as ended",
     .inputs = kLineEnds,
     .meaning = kEndsLine},
    {.devices = kStream,
     .keys = "0x08 or 0x7F",
     .does = "takes back the last character",
     .inputs = kBackspaceBytes,
     .meaning = kTakesBack},
    {.devices = kStream,
     .keys = "0x03",
     .does = "a break key, as Ctrl+C",
     .inputs = kCtrlC,
     .meaning = kBreaks},
    {.devices = kStream,
     .keys = "the end of input",
     .does = "closes the window",
     .inputs = kCloseRequests,
     .meaning = kCloses},
};
}  // namespace

// The span points at the constant table itself, which lasts as long as the program, so a caller
// may keep it.
std::span<const KeyLabel> KeyLabels() { return kKeyLabels; }

// Gathers the terminal's hints in one pass, those that close the window apart from those that move
// the view. With the present rows the result is "Ctrl+Q closes the window", or, when the view is
// cut, "Ctrl+Q closes · arrows, PgUp/PgDn, wheel scroll".
std::u32string KeyHint(bool viewIsCut) {
  std::u32string close;
  std::u32string scroll;
  for (const KeyLabel& row : kKeyLabels) {
    // The null test must stay ahead of the string_view below, which cannot be made from a null
    // pointer.
    if (row.hint == nullptr || !row.devices.terminal) continue;
    const std::string_view hint = row.hint;
    // Whatever does not close is taken for scrolling. A hint on a row with another action, such as
    // copying, would end up in the words about scrolling, so it would need a string of its own.
    std::u32string& keys = row.meaning.action == Action::kClose ? close : scroll;
    if (!keys.empty()) keys += U", ";
    // Widens each char to one char32_t, which is right for ASCII only; a hint with any other
    // character would come out as its separate bytes.
    keys.append(hint.begin(), hint.end());
  }
  // With the whole screen in view there is nothing to scroll, so the gathered scroll keys are left
  // out.
  if (!viewIsCut) return close + U" closes the window";
  return close + U" closes \u00B7 " + scroll + U" scroll";
}

}  // namespace korvadel
