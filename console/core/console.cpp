#include "console.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

#include "number_text.h"
#include "run_failure.h"

namespace korvadel {

namespace {
constexpr int kClosedExitCode = 255;

// Segment and offset are padded to four hexadecimal digits: error 106 at segment 1, offset 47
// reads "Runtime error 106 at 0001:002F."
std::string RunErrorMessage(int number, CodeLocation where) {
  char text[64];
  std::snprintf(text, sizeof text, "Runtime error %d at %04X:%04X.", number, where.Segment(),
                where.Offset());
  return text;
}
}  // namespace

Console::Console(ConsoleDevice& device, ProgramPath programPath)
    : device_(device), programPath_(std::move(programPath)) {
  Refit();
}

Console::Console(ConsoleDevice& device, std::string programPath)
    : Console(device, [path = std::move(programPath)] { return path; }) {}

int Console::Run(Dialogue dialogue, AfterClose afterClose) {
  afterClose_ = std::move(afterClose);
  int exitCode = 0;
  try {
    try {
      dialogue(*this);
    } catch (const RunFailure& failure) {
      exitCode = failure.number;
      ShowRunError(failure);
    }
  } catch (const ConsoleClosed& closed) {
    return closed.exitCode;
  }
  return CloseDevice(exitCode);
}

int Console::CloseDevice(int exitCode) {
  device_.Close();
  // However the run ended, output that was lost is not a success.
  return device_.OutputFailure().empty() ? exitCode : kOutputFailedExitCode;
}

void Console::ShowRunError(const RunFailure& failure) {
  // The box stands over the screen as the failure left it.
  Present();
  if (device_.ShowMessageBox(RunErrorMessage(failure.number, failure.where))) AwaitBoxAnswer();
}

void Console::StopOnOutputFailure() {
  if (!device_.OutputFailure().empty()) CloseConsole(kOutputFailedExitCode);
}

void Console::SetTitle(std::string_view title) {
  title_ = title.substr(0, kMaxTitleLength);
  device_.ShowTitle(title_);
  titleShown_ = true;
  StopOnOutputFailure();
}

void Console::WriteText(std::string_view text) {
  for (const char c : text) Put(static_cast<std::uint8_t>(c));
  AfterOutput();
}

void Console::WriteChar(char c) {
  Put(static_cast<std::uint8_t>(c));
  AfterOutput();
}

void Console::EndLine() {
  screen_.NewRow();
  unshown_ = true;
  AfterOutput();
}

void Console::WriteBlankLine() {
  WriteChar(' ');
  EndLine();
}

std::string Console::ReadText(std::size_t maxLength) {
  EnsureLine();
  return pending_.TakeText(maxLength);
}

void Console::SkipLine() {
  EnsureLine();
  pending_.SkipLine();
}

std::uint16_t Console::ReadInt(CodeLocation where) {
  const auto value = ParseIntToken(ReadToken());
  if (!value) RaiseRunError(kInvalidNumericFormat, where);
  // Keeps the low 16 bits, so -1 reads as 65535 and 65536 as 0.
  return static_cast<std::uint16_t>(*value);
}

Real Console::ReadReal(CodeLocation where) {
  const auto value = ParseRealToken(ReadToken());
  if (!value) RaiseRunError(kInvalidNumericFormat, where);
  return *value;
}

void Console::WriteInt(std::int32_t value, int width) { WriteText(FormatInt(value, width)); }

void Console::WriteFixed(Real value, int width, int decimals) {
  WriteText(FormatFixed(value, width, decimals));
}

void Console::ReclaimTerminal() {
  // The device takes the terminal back first, since its size may have changed while lent. Show is
  // called directly because Present would skip the drawing when the console's own screen had not
  // changed.
  device_.ReclaimTerminal();
  Refit();
  Show();
}

void Console::Refit() {
  const CellExtent cells = device_.VisibleCells();
  viewport_.Fit(cells.rows, cells.columns);
  viewport_.Follow(screen_.CursorRow(), screen_.CursorColumn());
}

void Console::CloseConsole(int exitCode) {
  exitCode = CloseDevice(exitCode);
  if (afterClose_) afterClose_(exitCode);
  throw ConsoleClosed{exitCode};
}

void Console::EnterInactivePhase() {
  // The screen stays as it is, a line being typed included.
  ShowTitleOnce();
  device_.ShowTitle("(Inactive " + title_ + ")");
  phase_ = DialoguePhase::kInactive;
  Show();
  StopOnOutputFailure();
  // Break keys no longer work; only closing the window ends the program, which stays scrollable.
  for (;;) {
    const ConsoleInput input = device_.WaitForInput();
    const InputMeaning meaning = MeaningOf(input);
    if (meaning.action == InputMeaning::Action::kClose) CloseConsole(kClosedExitCode);
    Serve(meaning, input, false);
  }
}

void Console::Put(std::uint8_t code) {
  // Every row reaches the device before it can scroll away.
  unshown_ = true;
  if (screen_.Put(code)) Present();
}

void Console::AfterOutput() {
  Present();
  while (const auto input = device_.PollInput()) {
    if (const auto key = HandleInput(*input)) typeAhead_.Push(*key);
  }
}

void Console::Present() {
  // A key that changed nothing (one past the line's end, an ignored control key) costs no
  // drawing: a long line of them costs only its reading.
  if (!unshown_) return;
  // Output brings the cursor back into view. Show alone does not, so a view the user has scrolled
  // stays where it was put.
  viewport_.Follow(screen_.CursorRow(), screen_.CursorColumn());
  Show();
}

void Console::ShowTitleOnce() {
  if (!titleShown_) SetTitle(programPath_());
}

void Console::Show() {
  ShowTitleOnce();
  unshown_ = false;
  device_.ShowScreen({screen_, lineInputStart_, viewport_, phase_});
  StopOnOutputFailure();
}

std::optional<std::uint8_t> Console::HandleInput(const ConsoleInput& input) {
  const InputMeaning meaning = MeaningOf(input);
  switch (meaning.action) {
    case InputMeaning::Action::kTypeKey:
      return meaning.key;
    case InputMeaning::Action::kBreak:
      EnterInactivePhase();
    case InputMeaning::Action::kClose:
      CloseConsole(kClosedExitCode);
    default:
      Serve(meaning, input, true);
      return std::nullopt;
  }
}

void Console::Serve(const InputMeaning& meaning, const ConsoleInput& input,
                    bool dialogueTakesKeys) {
  switch (meaning.action) {
    case InputMeaning::Action::kCopy:
      return device_.CopySelection();
    case InputMeaning::Action::kPaste:
      if (dialogueTakesKeys) device_.Paste(meaning.paste);
      return;
    case InputMeaning::Action::kZoom:
      return device_.Zoom(meaning.zoom);
    case InputMeaning::Action::kMoveView:
      viewport_.Move(meaning.view, screen_.CursorRow(), screen_.CursorColumn());
      break;
    case InputMeaning::Action::kPlaceView:
      viewport_.Place(input.row, input.column);
      break;
    case InputMeaning::Action::kRefit:
      Refit();
      break;
    default:
      return;
  }
  // Reached by the cases that changed the view; the others return without a redraw.
  Show();
}

void Console::AwaitBoxAnswer() {
  // OK answers it; a close request ends the program at once, still with the error's number.
  for (;;) {
    const ConsoleInput input = device_.WaitForInput();
    const InputMeaning meaning = MeaningOf(input);
    // Returning keeps the error's number as the exit code, where a close elsewhere gives 255.
    if (meaning.answersBox || meaning.action == InputMeaning::Action::kClose) return;
    Serve(meaning, input, false);
  }
}

std::uint8_t Console::NextKey() {
  if (const auto key = typeAhead_.Pop()) return *key;
  phase_ = DialoguePhase::kWaitingForKey;
  Present();
  for (;;) {
    if (const auto key = HandleInput(device_.WaitForInput())) {
      phase_ = DialoguePhase::kRunning;
      return *key;
    }
  }
}

void Console::TypeLine() {
  // Marks where typing begins, so a device that writes rows as a stream can hold the typed
  // characters back. The flag below makes the next Present pass this on even if no text changed.
  lineInputStart_ = screen_.Cursor();
  unshown_ = true;
  for (;;) {
    if (ApplyKey(NextKey())) return;
    // A run is taken from the device only when no queued keys are left; otherwise its characters
    // would overtake keys typed earlier.
    if (typeAhead_.Empty()) TypeRun();
  }
}

bool Console::ApplyKey(std::uint8_t key) {
  switch (editor_.Apply(key)) {
    case LineEditor::Action::kStored:
      Put(key);
      return false;
    case LineEditor::Action::kErased:
      screen_.EraseBack();
      unshown_ = true;
      return false;
    case LineEditor::Action::kEntered:
      pending_.Fill(editor_.Take());
      // Cleared before Present, so a device holding the typed characters back sees the line as
      // finished and can release it.
      lineInputStart_.reset();
      screen_.NewRow();
      unshown_ = true;
      Present();
      return true;
    case LineEditor::Action::kIgnored:
      return false;
  }
  return false;
}

void Console::TypeRun() {
  // No more than the line can store: a full line drops the rest below.
  std::array<char32_t, LineEditor::kMaxLength> run;
  const std::size_t length = device_.TakeTypedRun(run.data(), editor_.Room());
  // Text, each character through the one table: a run holds no line end to end the line.
  for (std::size_t i = 0; i < length; ++i) {
    if (const auto key = HandleInput(ConsoleInput::Character(run[i]))) ApplyKey(*key);
  }
  if (editor_.Room() == 0) {
    device_.DropTypedRun(
        std::u32string_view(std::begin(kFullLineStops), std::size(kFullLineStops)));
  }
}

void Console::EnsureLine() {
  if (pending_.Exhausted()) TypeLine();
}

std::string Console::ReadToken() {
  // A line with nothing but blanks gives no token, so another line is read until one does.
  do {
    EnsureLine();
  } while (!pending_.SkipBlanks());
  return pending_.TakeToken();
}

}  // namespace korvadel
