#pragma once

#include "platform/chromium/base/feature_list.hpp"

namespace commerce {

// Comparing products across tabs: an icon in the location bar and a button
// in the tab strip region.
inline constexpr base::Feature kProductSpecifications{"ProductSpecifications", base::FEATURE_DISABLED_BY_DEFAULT};

}  // namespace commerce
