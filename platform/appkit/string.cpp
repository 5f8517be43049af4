/*
 * Converts UTF-16 text to UTF-8 through ICU.
 */
#include "platform/appkit/string.hpp"

#include <unicode/unistr.h>

namespace appkit {

std::string toString(const NSString& text) {
  std::string out;
  // Aliases the text's buffer instead of copying it; false means no terminating NUL is promised.
  icu::UnicodeString(false, text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
  return out;
}

}  // namespace appkit
