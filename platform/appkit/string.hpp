#pragma once

#include <string>

namespace appkit {

// Text as AppKit holds it: UTF-16 code units. Empty is the empty string;
// where a property may be nil, it is an optional NSString.
using NSString = std::u16string;

// The text in UTF-8, as messages print it. An unpaired surrogate prints as
// U+FFFD.
std::string toString(const NSString& text);

}  // namespace appkit
