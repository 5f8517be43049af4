#pragma once

#include <string_view>

// The command-line switches that the page context menu reads.
namespace switches {

// The browser runs a single app, as in a kiosk.
inline constexpr std::string_view kForceAppMode = "force-app-mode";
// Where the translate service loads its script from; translating a whole
// page is offered only when it is given.
inline constexpr std::string_view kTranslateScriptURL = "translate-script-url";

}  // namespace switches
