#pragma once

#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/base/feature_param.hpp"
#include "platform/chromium/location_bar/page_action_icon_type.hpp"

namespace features {

// Moves page-action icons from the icon container to the action container:
// all that can move with "enable_all", else each type with its own
// parameter.
inline constexpr base::Feature kPageActionsMigration{"PageActionsMigration", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::FeatureParam<bool> kPageActionsMigrationEnableAll{&kPageActionsMigration, "enable_all", false};

}  // namespace features

// Whether the icon type now lives in the action container. Some types never
// move.
bool IsPageActionMigrated(PageActionIconType type);
