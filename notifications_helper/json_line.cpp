/*
 * Adds the newline only when serializing succeeded, so a failure stays empty for the caller.
 */
#include "notifications_helper/json_line.hpp"

namespace notifications_helper {

std::optional<std::string> jsonLine(const foundation::JSONValue& object) {
  auto text = foundation::dataWithJSONObject(object);
  if (text) text->push_back('\n');
  return text;
}

}  // namespace notifications_helper
