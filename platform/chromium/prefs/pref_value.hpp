#pragma once

#include <variant>

// The value of one preference: a boolean or an integer.
using PrefValue = std::variant<bool, int>;
