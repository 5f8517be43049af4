#pragma once

#include "platform/chromium/base/feature_list.hpp"

namespace features {

// Tabs that scroll when they no longer fit, wrapped in a scroll container.
inline constexpr base::Feature kScrollableTabStrip{"ScrollableTabStrip", base::FEATURE_DISABLED_BY_DEFAULT};

}  // namespace features
