#pragma once

#include "platform/foundation/json.hpp"

#include <optional>
#include <string>

namespace notifications_helper {

// `object` in the compact JSON form followed by "\n"; empty when it cannot
// be written.
std::optional<std::string> jsonLine(const foundation::JSONValue& object);

}  // namespace notifications_helper
