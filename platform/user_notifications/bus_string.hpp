#pragma once

#include <string>
#include <string_view>

namespace user_notifications {

// `text` (UTF-8) as a D-Bus string carries it. A string on the bus ends at
// U+0000, and sd-bus refuses one that holds a noncharacter (U+FDD0 to
// U+FDEF, and the last two code points of every plane), so that nothing of
// it is shown at all. Each of those becomes U+FFFD; everything else is
// copied unchanged.
std::string busString(std::string_view text);

}  // namespace user_notifications
