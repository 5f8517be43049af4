#pragma once

#include <string_view>

namespace appkit {

// A selector by its name ("commandDispatch:"); the empty name is no
// selector.
using SEL = std::string_view;

}  // namespace appkit
