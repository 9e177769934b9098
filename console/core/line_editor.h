#pragma once

#include <cstdint>
#include <string>

namespace korvadel {

// The line being typed: printable keys are stored (at most kMaxLength), Backspace takes the last
// one back, Enter ends the line, every other control key is ignored.
class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 126;

  enum class Action { kIgnored, kStored, kErased, kEntered };

  Action Apply(std::uint8_t key);
  const std::string& Text() const { return text_; }
  // How many more keys the line can store.
  std::size_t Room() const { return kMaxLength - text_.size(); }
  // The finished line; the editor starts empty again.
  std::string Take();

 private:
  std::string text_;
};

}  // namespace korvadel
