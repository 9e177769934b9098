#pragma once

#include <cstddef>
#include <string>

namespace korvadel {

// What is left of the last typed line, its line end included, for the reads to take from.
class PendingInput {
 public:
  static constexpr char kLineEnd = '\r';

  bool Exhausted() const { return next_ >= text_.size(); }
  void Fill(std::string line);  // a finished line, without its end

  // Up to `maxLength` characters before the line end; the line end stays.
  std::string TakeText(std::size_t maxLength);
  // Everything through the line end.
  void SkipLine() { next_ = text_.size(); }
  // Passes characters at or below space; true when a token character follows.
  bool SkipBlanks();
  // The characters above space from here on; the one that ends them stays.
  std::string TakeToken();

 private:
  std::string text_;
  std::size_t next_ = 0;
};

}  // namespace korvadel
