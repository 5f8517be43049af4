/*
 * Turns plain text into markup in one pass over its bytes: five markup characters become named
 * entities, control characters become hexadecimal references, and the rest is copied. The input is
 * not validated as UTF-8.
 */
#include "platform/user_notifications/markup_escape.hpp"

#include <cstdio>

namespace user_notifications {
namespace {

bool isEscapedControl(unsigned codePoint) {
  return (codePoint >= 0x01 && codePoint <= 0x08) || codePoint == 0x0b || codePoint == 0x0c ||
         (codePoint >= 0x0e && codePoint <= 0x1f) || (codePoint >= 0x7f && codePoint <= 0x84) ||
         (codePoint >= 0x86 && codePoint <= 0x9f);
}

void appendReference(std::string& out, unsigned codePoint) {
  // The longest reference, such as "&#x9f;" for U+009F, is six characters plus the terminator, so
  // it fits; code points of four or more hex digits would be cut.
  char reference[8];
  const int length = std::snprintf(reference, sizeof reference, "&#x%x;", codePoint);
  out.append(reference, static_cast<std::size_t>(length));
}

}  // namespace

std::string markupEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    switch (byte) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      case '\'':
        out += "&apos;";
        continue;
      default:
        break;
    }
    // The bound keeps continuation bytes out: in C3 9F (U+00DF) the byte 0x9F would otherwise pass
    // for the control U+009F.
    if (byte < 0x80 && isEscapedControl(byte)) {
      appendReference(out, byte);
    } else if (byte == 0xc2 && i + 1 < text.size() && isEscapedControl(static_cast<unsigned char>(text[i + 1]))) {
      // U+0080 to U+009F are two bytes in UTF-8: 0xC2 then the code point.
      // Elsewhere such bytes only continue a longer character.
      appendReference(out, static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace user_notifications
