/*
 * Does exact integer arithmetic on a vector of 32-bit limbs, with 64-bit intermediates to hold
 * carries and borrows. Operations that can leave zero limbs at the top end with Trim, and
 * BitLength, IsZero and the ordering depend on that: zero is the empty vector, and a longer vector
 * is the larger number. Decimal text comes in through MultiplyAdd and goes out through
 * DivideSmall.
 */
#include "big_unsigned.h"

#include <algorithm>
#include <bit>

namespace korvadel {

BigUnsigned::BigUnsigned(std::uint64_t value) {
  for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits) {
  BigUnsigned result;
  // Nine digits at a time keep the multiplier within one limb.
  while (!digits.empty()) {
    const std::size_t take = std::min<std::size_t>(9, digits.size());
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t i = 0; i < take; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      scale *= 10;
    }
    // For 1234567890123 the first pass leaves 123456789, and the second computes 123456789 * 10^4
    // + 123 from the remaining "0123".
    result.MultiplyAdd(scale, chunk);
    digits.remove_prefix(take);
  }
  return result;
}

int BigUnsigned::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // The largest case, (2^32 - 1)^2 + (2^32 - 1), is below 2^64, so the sum cannot wrap.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigUnsigned::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return;
  const int limbShift = bits / 32;
  const int bitShift = bits % 32;
  // With bitShift 0 the carry would need a shift by 32, which is undefined for a 32-bit limb.
  if (bitShift != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t nextCarry = limb >> (32 - bitShift);
      limb = (limb << bitShift) | carry;
      carry = nextCarry;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(limbShift), 0);
}

void BigUnsigned::Subtract(const BigUnsigned& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
    if (i < other.limbs_.size()) difference -= other.limbs_[i];
    borrow = difference < 0 ? 1 : 0;
    // A negative difference gets 2^32 added back: 0 - 1 stores FFFFFFFF and borrows 1 from the
    // next limb.
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  Trim();
}

std::uint32_t BigUnsigned::DivideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t current = (remainder << 32) | limbs_[i];
    // The remainder carried down is below divisor, so this quotient fits in one limb.
    limbs_[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

std::string BigUnsigned::ToDecimal() const {
  if (limbs_.empty()) return "0";
  // Peel off nine digits at a time, least significant first, then reverse.
  BigUnsigned rest = *this;
  std::string reversed;
  while (!rest.IsZero()) {
    std::uint32_t chunk = rest.DivideSmall(1000000000);
    // Inner chunks keep their leading zeros and the top one drops them: 1000000005 yields 5 and
    // eight zeros, then 1.
    for (int i = 0; i < 9 && (chunk != 0 || !rest.IsZero()); ++i) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  return {reversed.rbegin(), reversed.rend()};
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

void BigUnsigned::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace korvadel
