#include "launch.h"
#include "reckon_dialogue.h"

int main(int argc, char** argv) {
  static constexpr korvadel::ProgramInfo kReckon{"reckon", "a 16-bit integer calculator", "1.0"};
  return korvadel::RunConsoleProgram(argc, argv, kReckon, korvadel::RunReckon);
}
