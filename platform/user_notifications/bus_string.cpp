#include "platform/user_notifications/bus_string.hpp"

namespace user_notifications {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes at `i` the bus cannot carry (a NUL or a whole
// noncharacter), or 0. The text is UTF-8, so a lead byte starts a character.
std::size_t unsendableAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const std::size_t left = text.size() - i;
  if (byte(0) == 0x00) return 1;
  if (byte(0) == 0xEF && left >= 3) {
    if (byte(1) == 0xB7 && byte(2) >= 0x90 && byte(2) <= 0xAF) return 3;    // U+FDD0 to U+FDEF
    if (byte(1) == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF)) return 3;  // U+FFFE, U+FFFF
  }
  // U+1FFFE, U+1FFFF, … U+10FFFF: the plane's last 0xFFE and 0xFFF.
  if (byte(0) >= 0xF0 && byte(0) <= 0xF4 && left >= 4 && (byte(1) & 0x0F) == 0x0F && byte(2) == 0xBF &&
      (byte(3) == 0xBE || byte(3) == 0xBF)) {
    return 4;
  }
  return 0;
}

}  // namespace

std::string busString(std::string_view text) {
  std::string out;
  std::size_t copied = 0;  // text before this has been handled
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = (lead == 0x00 || lead >= 0xEF) ? unsendableAt(text, i) : 0;
    if (length == 0) {
      ++i;
      continue;
    }
    out.append(text.substr(copied, i - copied));
    out.append(kReplacement);
    i += length;
    copied = i;
  }
  if (copied == 0) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

}  // namespace user_notifications
