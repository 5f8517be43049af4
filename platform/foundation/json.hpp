#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A JSON value: object, array, string, number (integer or floating point),
// boolean or null. Numbers keep their kind, so a value read and written again
// comes out the same.
using JSONValue = nlohmann::json;

// Parses one JSON text (whitespace around it allowed). Empty when the text is
// not JSON.
std::optional<JSONValue> JSONObjectWithData(std::string_view text);

// The compact form of `value` (no spaces, no line breaks). Empty when it
// cannot be written, for instance a string that is not valid UTF-8.
std::optional<std::string> dataWithJSONObject(const JSONValue& value);

}  // namespace foundation
