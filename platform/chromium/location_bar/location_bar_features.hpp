#pragma once

#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/base/feature_param.hpp"

// The features the location bar's initialisation and layout read.
namespace features {

// A permission dashboard in place of the permission chip.
inline constexpr base::Feature kLeftHandSideActivityIndicators{"LeftHandSideActivityIndicators",
                                                               base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kOptimizationGuideIconView{"OptimizationGuideIconView",
                                                          base::FEATURE_DISABLED_BY_DEFAULT};
// Links captured by installed web apps, offered by a chip instead of the
// intent-picker icon.
inline constexpr base::Feature kPwaNavigationCapturing{"PwaNavigationCapturing", base::FEATURE_ENABLED_BY_DEFAULT};
inline constexpr base::Feature kAiModeOmniboxEntryPoint{"AiModeOmniboxEntryPoint", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kLensOverlayOmniboxEntryPoint{"LensOverlayOmniboxEntryPoint",
                                                             base::FEATURE_ENABLED_BY_DEFAULT};
inline constexpr base::Feature kLensOverlay{"LensOverlay", base::FEATURE_ENABLED_BY_DEFAULT};
inline constexpr base::FeatureParam<bool> kLensOverlayParamOmniboxEntryPoint{&kLensOverlay, "omnibox-entry-point",
                                                                             true};
inline constexpr base::FeatureParam<bool> kLensOverlayParamOmniboxEntryPointAlwaysVisible{
    &kLensOverlay, "omnibox-entry-point-always-visible", false};
inline constexpr base::Feature kLensOverlayEduActionChip{"LensOverlayEduActionChip", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kDataSharing{"DataSharing", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kDataSharingJoinOnly{"DataSharingJoinOnly", base::FEATURE_DISABLED_BY_DEFAULT};

}  // namespace features
