/*
 * Puts the line through byte-level checks first, so the JSON parser only meets valid UTF-8 without
 * NUL bytes and with bounded nesting.
 */
#include "notifications_helper/command_line_framer.hpp"

#include "notifications_helper/json_nesting.hpp"
#include "notifications_helper/utf8.hpp"

namespace notifications_helper {

std::optional<foundation::JSONValue> CommandLineFramer::parseLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  if (!isValidUTF8(line)) return std::nullopt;
  if (line.find('\0') != std::string_view::npos) return std::nullopt;
  if (jsonNestsDeeperThan(line, kMaxNesting)) return std::nullopt;
  auto value = foundation::JSONObjectWithData(line);
  // A line such as `42` or `[1]` parses but is no object.
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace notifications_helper
