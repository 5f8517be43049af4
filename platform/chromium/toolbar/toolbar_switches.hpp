#pragma once

#include <string_view>

// Command-line switches that the toolbar's controls read.
namespace switches {

// When the profile button shows: "always", "incognito-and-guest" or
// "never".
inline constexpr std::string_view kShowAvatarButton = "show-avatar-button";

}  // namespace switches
