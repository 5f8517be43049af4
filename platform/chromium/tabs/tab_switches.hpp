#pragma once

#include <string_view>

// Command-line switches that the tab strip and its tabs read.
namespace switches {

// Leaves tab search out of the tab strip and the toolbar.
inline constexpr std::string_view kRemoveTabsearchButton = "remove-tabsearch-button";
// Asks tabs not to keep room for a close button.
inline constexpr std::string_view kHideTabCloseButtons = "hide-tab-close-buttons";

}  // namespace switches
