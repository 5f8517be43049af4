#pragma once

#include "platform/chromium/base/feature_list.hpp"

namespace features {

// Two tabs side by side in one window, with a toolbar button for it.
inline constexpr base::Feature kSideBySide{"SideBySide", base::FEATURE_DISABLED_BY_DEFAULT};
// Media playing in any tab controlled from one toolbar button.
inline constexpr base::Feature kGlobalMediaControls{"GlobalMediaControls", base::FEATURE_ENABLED_BY_DEFAULT};

}  // namespace features
