#pragma once

#include <string_view>

// The browser's command-line switches that its start-up reads.
namespace switches {

// Open the given URL in an app window.
inline constexpr std::string_view kApp = "app";
// Open the installed web app with the given id.
inline constexpr std::string_view kAppId = "app-id";
// Treat this start as a first run, whatever else says.
inline constexpr std::string_view kForceFirstRun = "force-first-run";
// Treat this start as no first run, unless forced.
inline constexpr std::string_view kNoFirstRun = "no-first-run";
// The folder that holds the browser's profile and state.
inline constexpr std::string_view kUserDataDir = "user-data-dir";

}  // namespace switches
