#include "console.h"

#include <cstdio>
#include <utility>

#include "keys.h"
#include "number_text.h"
#include "run_failure.h"

namespace korvadel {

namespace {
constexpr int kClosedExitCode = 255;

std::string RunErrorMessage(int number, CodeLocation where) {
  char text[64];
  std::snprintf(text, sizeof text, "Runtime error %d at %04X:%04X.", number, where.Segment(),
                where.Offset());
  return text;
}
}  // namespace

Console::Console(ConsoleDevice& device, std::string programPath)
    : device_(device), title_(std::move(programPath)) {
  if (title_.size() > kMaxTitleLength) title_.resize(kMaxTitleLength);
}

int Console::Run(Dialogue dialogue) {
  int exitCode = 0;
  try {
    dialogue(*this);
  } catch (const Ended& ended) {
    exitCode = ended.exitCode;
  } catch (const RunFailure& failure) {
    // The box stands over the screen as the failure left it.
    Present();
    device_.ShowMessageBox(RunErrorMessage(failure.number, failure.where));
    exitCode = failure.number;
  }
  device_.Close();
  return exitCode;
}

void Console::SetTitle(std::string_view title) {
  title_ = title.substr(0, kMaxTitleLength);
  device_.ShowTitle(title_);
  titleShown_ = true;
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

void Console::CloseConsole(int exitCode) { End(exitCode); }

void Console::RunError(int number, CodeLocation where) { RaiseRunError(number, where); }

void Console::End(int exitCode) { throw Ended{exitCode}; }

void Console::EnterInactivePhase() {
  // The screen stays as it is, a line being typed included.
  device_.ShowTitle("(Inactive " + title_ + ")");
  // Break keys no longer work; only closing the window ends the program.
  while (device_.WaitForEvent().kind != DeviceEvent::Kind::kClose) {
  }
  End(kClosedExitCode);
}

void Console::Put(std::uint8_t code) {
  // Every row reaches the device before it can scroll away.
  if (screen_.Put(code)) Present();
}

void Console::AfterOutput() {
  Present();
  while (const auto event = device_.PollEvent()) {
    if (event->kind == DeviceEvent::Kind::kKey && event->key != keys::kCtrlC) {
      typeAhead_.Push(event->key);
    } else {
      Handle(*event);
    }
  }
}

void Console::Present() {
  if (!titleShown_) SetTitle(title_);
  device_.ShowScreen({screen_, lineInputStart_});
}

void Console::Handle(const DeviceEvent& event) {
  switch (event.kind) {
    case DeviceEvent::Kind::kClose:
      End(kClosedExitCode);
    case DeviceEvent::Kind::kBreak:
      EnterInactivePhase();
    case DeviceEvent::Kind::kKey:
      if (event.key == keys::kCtrlC) EnterInactivePhase();
      return;
  }
}

std::uint8_t Console::NextKey() {
  if (const auto key = typeAhead_.Pop()) return *key;
  Present();
  for (;;) {
    const DeviceEvent event = device_.WaitForEvent();
    Handle(event);
    if (event.kind == DeviceEvent::Kind::kKey) return event.key;
  }
}

void Console::TypeLine() {
  lineInputStart_ = screen_.Cursor();
  for (;;) {
    const std::uint8_t key = NextKey();
    switch (editor_.Apply(key)) {
      case LineEditor::Action::kStored:
        Put(key);
        break;
      case LineEditor::Action::kErased:
        screen_.EraseBack();
        break;
      case LineEditor::Action::kEntered:
        pending_.Fill(editor_.Take());
        lineInputStart_.reset();
        screen_.NewRow();
        Present();
        return;
      case LineEditor::Action::kIgnored:
        break;
    }
  }
}

void Console::EnsureLine() {
  if (pending_.Exhausted()) TypeLine();
}

std::string Console::ReadToken() {
  do {
    EnsureLine();
  } while (!pending_.SkipBlanks());
  return pending_.TakeToken();
}

}  // namespace korvadel
