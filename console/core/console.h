#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "code_location.h"
#include "console_device.h"
#include "input_policy.h"
#include "line_editor.h"
#include "pending_input.h"
#include "real.h"
#include "run_failure.h"
#include "screen_buffer.h"
#include "type_ahead.h"
#include "viewport.h"

namespace korvadel {

class Console;
using Dialogue = std::function<void(Console&)>;
// What becomes of a run whose console closed where the dialogue stood (Close, end of input, the
// exit prompt), once the device is closed: given the exit code. When it returns, the run unwinds
// and Run gives the code.
using AfterClose = std::function<void(int exitCode)>;
// The caption until the program sets one: the program file's full path. Asked for only if the
// caption is shown before the program sets its own, which no program of the set does: finding
// the file is a look into /proc that every start would pay (see docs/performance.md).
using ProgramPath = std::function<std::string()>;

// The text console a program writes to and reads from. It owns all console behaviour; the device
// only shows it. Inputs (keys, break keys, Close) are handled while the console waits for a key
// and after each output, each as the input policy says.
class Console {
 public:
  static constexpr std::size_t kMaxTitleLength = 79;
  // The exit code when output could not be written (sysexits' EX_IOERR).
  static constexpr int kOutputFailedExitCode = 74;

  Console(ConsoleDevice& device, ProgramPath programPath);
  // A caption known already, as a test gives it.
  Console(ConsoleDevice& device, std::string programPath);

  // Runs the dialogue to its end and gives the program's exit code. A program's `afterClose` ends
  // the process right there: with nothing on the stack the system does not reclaim, unwinding it
  // would only cost the start-up time of every run.
  int Run(Dialogue dialogue, AfterClose afterClose = {});

  void SetTitle(std::string_view title);
  void WriteText(std::string_view text);
  void WriteChar(char c);
  void EndLine();
  void WriteBlankLine();

  std::string ReadText(std::size_t maxLength);
  void SkipLine();
  // The low 16 bits of the 32-bit number typed; run-time error 106 at `where` if it cannot be read.
  std::uint16_t ReadInt(CodeLocation where);
  Real ReadReal(CodeLocation where);

  void WriteInt(std::int32_t value, int width);
  void WriteFixed(Real value, int width, int decimals);

  // Closes the window and ends the program with `exitCode`.
  [[noreturn]] void CloseConsole(int exitCode = 0);

  const ScreenBuffer& Screen() const { return screen_; }

  // Who can ask for the password when the system wants one.
  PasswordAgent WhichPasswordAgent() const { return device_.WhichPasswordAgent(); }
  int SignalDescriptor() const { return device_.SignalDescriptor(); }
  void LendTerminal() { device_.LendTerminal(); }
  // Takes the terminal back and shows the screen again.
  void ReclaimTerminal();

 private:
  // Thrown by CloseConsole to unwind the dialogue.
  struct ConsoleClosed {
    int exitCode;
  };

  // Closes the device and gives the exit code, 74 when output was lost.
  int CloseDevice(int exitCode);
  // Ends the program once the device could not show its output.
  void StopOnOutputFailure();
  void ShowRunError(const RunFailure& failure);
  [[noreturn]] void EnterInactivePhase();
  void Put(std::uint8_t code);
  void AfterOutput();
  // Shows the screen with the cursor in view.
  void Present();
  void Show();
  // Fits the view to the cells the device now shows, around the cursor.
  void Refit();
  // Does what an input means: gives the key it types into the line, if any; a break or a close
  // ends the dialogue.
  std::optional<std::uint8_t> HandleInput(const ConsoleInput& input);
  // Does what the input asks of the view and of the device's selection, clipboard and zoom, in
  // any state; a paste only while the dialogue takes keys.
  void Serve(const InputMeaning& meaning, const ConsoleInput& input, bool dialogueTakesKeys);
  // Waits until the error box is answered or the window closed.
  void AwaitBoxAnswer();
  std::uint8_t NextKey();
  // The key's effect on the line being typed; true when it ended the line.
  bool ApplyKey(std::uint8_t key);
  // Types the run of text characters the device has at hand.
  void TypeRun();
  void TypeLine();
  void EnsureLine();
  std::string ReadToken();

  // The program's path as the caption, unless one is shown already.
  void ShowTitleOnce();

  ConsoleDevice& device_;
  ProgramPath programPath_;
  std::string title_;  // the caption shown, once one is
  bool titleShown_ = false;
  ScreenBuffer screen_;
  Viewport viewport_;
  LineEditor editor_;
  std::optional<ScreenPosition> lineInputStart_;
  DialoguePhase phase_ = DialoguePhase::kRunning;
  AfterClose afterClose_;
  bool unshown_ = true;  // the screen or the line input changed since the device last showed it
  PendingInput pending_;
  TypeAhead typeAhead_;
};

}  // namespace korvadel
