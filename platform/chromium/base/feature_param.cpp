/*
 * Turns parameter text into a bool or an int, accepting it only when the whole text matches.
 */
#include "platform/chromium/base/feature_param.hpp"

#include <charconv>

namespace base::internal {

bool ParseFeatureParam(const std::string& text, bool* value) {
  if (text == "true") {
    *value = true;
    return true;
  }
  if (text == "false") {
    *value = false;
    return true;
  }
  return false;
}

bool ParseFeatureParam(const std::string& text, int* value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value);
  // "12px" stores 12 but stops at the 'p', so the result is false and `value` must be ignored.
  return error == std::errc() && stop == end;
}

}  // namespace base::internal
