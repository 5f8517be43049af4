#pragma once

#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/base/feature_param.hpp"

#include <optional>

class Profile;

namespace features {

inline constexpr base::Feature kLaunchedTabSearchToolbarButton{"LaunchedTabSearchToolbarButton",
                                                               base::FEATURE_ENABLED_BY_DEFAULT};
inline constexpr base::Feature kTabstripComboButton{"TabstripComboButton", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::FeatureParam<bool> kTabstripComboButtonHasTabSearchToolbarButton{
    &kTabstripComboButton, "tab_search_toolbar_button", true};

// Whether tab search lives in the toolbar rather than in the tab strip:
// launched there for the "us" variations country, else where the tab-strip
// combo button puts it. Worked out once per process, on first use, and kept.
bool HasTabSearchToolbarButton();

// Forgets the kept answer, so that the next call works it out again.
void ResetHasTabSearchToolbarButtonForTesting();

}  // namespace features

namespace tabs {

// Whether the tab strip's tab search stands after the tabs. Kept once per
// process; the only answer it is ever given is true.
bool GetTabSearchTrailingTabstrip(const Profile* profile);

// Gives the kept answer for the rest of the process, or, with none, forgets
// it. Only a test gives false, to reach the layout with tab search before the
// tabs.
void SetTabSearchTrailingTabstripForTesting(std::optional<bool> trailing);

}  // namespace tabs
