#pragma once

#include <string_view>

namespace content {

// The scheme of the browser's internal pages.
inline constexpr std::string_view kChromeUIScheme = "chrome";
// The scheme of documents that commit without a request ("about:blank").
inline constexpr std::string_view kAboutScheme = "about";
inline constexpr std::string_view kAboutBlankURL = "about:blank";
// The browser's own new-tab page.
inline constexpr std::string_view kChromeUINewTabURL = "chrome://newtab/";

}  // namespace content
