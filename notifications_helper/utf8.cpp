/*
 * Validates in one forward pass, where the lead byte fixes both the sequence length and the range
 * of the second byte.
 */
#include "notifications_helper/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace notifications_helper {

bool isValidUTF8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Commands are mostly ASCII: skip eight such bytes at a time.
    if (i + 8 <= n) {
      std::uint64_t word;
      // Copied because `s + i` may not be aligned for a 64-bit read.
      std::memcpy(&word, s + i, 8);
      // Tests the top bit of all eight bytes at once, so byte order does not matter.
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char lead = s[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so they fall through to the rejection.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // Must precede the reads below: E2 82 at the end needs three bytes but has two.
    if (i + length > n) return false;
    // For example, ED A0 80 fails here because A0 is above 9F.
    if (s[i + 1] < low || s[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace notifications_helper
