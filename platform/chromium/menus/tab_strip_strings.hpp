#pragma once

#include "platform/chromium/menus/localized_string.hpp"

#include <span>

// The string ids of the tab strip region's controls.
inline constexpr int IDS_TOOLTIP_NEW_TAB = 261;
inline constexpr int IDS_ACCNAME_NEWTAB = 264;

std::span<const LocalizedString> TabStripStrings();
