#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvadel {

// A nonnegative integer of any size, with just the operations the exact decimal reads and writes
// need. Limbs are 32 bits, least significant first, with no zero limb at the top.
class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(std::uint64_t value);

  // `digits` holds only '0'..'9' (it may be empty, which reads as 0).
  static BigUnsigned FromDecimal(std::string_view digits);

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const;

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
  void ShiftLeft(int bits);
  // Requires other <= *this.
  void Subtract(const BigUnsigned& other);
  // Divides in place; returns the remainder. `divisor` must not be 0.
  std::uint32_t DivideSmall(std::uint32_t divisor);

  // Minimal digits; "0" for zero.
  std::string ToDecimal() const;

  friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
  friend bool operator==(const BigUnsigned&, const BigUnsigned&) = default;

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;
};

}  // namespace korvadel
