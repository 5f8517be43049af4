/*
 * Turns parse and dump failures into empty optionals.
 */
#include "platform/foundation/json.hpp"

namespace foundation {

std::optional<JSONValue> JSONObjectWithData(std::string_view text) {
  JSONValue value = JSONValue::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  // A JSON null is not discarded: it comes back as a value holding null.
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<std::string> dataWithJSONObject(const JSONValue& value) {
  try {
    return value.dump();
  } catch (const JSONValue::exception&) {
    return std::nullopt;
  }
}

}  // namespace foundation
