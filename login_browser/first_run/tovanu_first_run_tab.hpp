#pragma once

#include <string_view>

// The page the login browser opens on its first run, ahead of any first-run
// tabs of the initial preferences. Its host is on the chrome URL allow-list.
inline constexpr std::string_view kTovanuFirstRunTabURL = "chrome://new-tab-page-third-party/";
