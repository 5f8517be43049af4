#pragma once

#include <string_view>

// The names of the profile preferences, one section per area that reads
// them.
namespace prefs {

// Toolbar.
inline constexpr std::string_view kShowForwardButton = "browser.show_forward_button";
inline constexpr std::string_view kShowHomeButton = "browser.show_home_button";

}  // namespace prefs
