#pragma once

#include <string>
#include <string_view>

namespace user_notifications {

// `text` as notification-server markup (the subset of XML that servers
// with the body-markup capability parse) that shows exactly `text`: "&",
// "<", ">", quotes and apostrophes become entities, and so do the control
// characters a markup parser would refuse as they are (all below U+0020
// but tab, newline and carriage return, and U+007F to U+009F but U+0085).
// Everything else, the rest of UTF-8 included, is copied unchanged.
std::string markupEscaped(std::string_view text);

}  // namespace user_notifications
