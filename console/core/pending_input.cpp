/*
 * Hands out a typed line piece by piece: Fill stores it with its end, and each read moves next_
 * forward over what it took.
 */
#include "pending_input.h"

#include <utility>

namespace korvadel {

namespace {
// Without the cast, codes from 0x80 up would be negative where char is signed and pass for blanks.
// The line end counts as blank, so SkipBlanks can run through it and exhaust the line.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

void PendingInput::Fill(std::string line) {
  text_ = std::move(line);
  text_.push_back(kLineEnd);
  next_ = 0;
}

std::string PendingInput::TakeText(std::size_t maxLength) {
  const std::size_t start = next_;
  while (next_ < text_.size() && text_[next_] != kLineEnd && next_ - start < maxLength) ++next_;
  return text_.substr(start, next_ - start);
}

bool PendingInput::SkipBlanks() {
  while (next_ < text_.size() && IsBlank(text_[next_])) ++next_;
  return next_ < text_.size();
}

std::string PendingInput::TakeToken() {
  const std::size_t start = next_;
  while (next_ < text_.size() && !IsBlank(text_[next_])) ++next_;
  return text_.substr(start, next_ - start);
}

}  // namespace korvadel
