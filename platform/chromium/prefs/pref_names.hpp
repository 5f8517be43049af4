#pragma once

#include <string_view>

// The names of the profile preferences, one section per area that reads
// them.
namespace prefs {

// Toolbar.
inline constexpr std::string_view kShowForwardButton = "browser.show_forward_button";
inline constexpr std::string_view kShowHomeButton = "browser.show_home_button";

// Page context menu.
// Whether a telephone number may be called from the user's other devices.
inline constexpr std::string_view kClickToCallEnabled = "browser.click_to_call_enabled";
// Whether live captions are on.
inline constexpr std::string_view kLiveCaptionEnabled = "accessibility.captions.live_caption_enabled";
// Whether unlabelled images get descriptions for screen-reader users.
inline constexpr std::string_view kAccessibilityImageLabelsEnabled = "settings.a11y.enable_accessibility_image_labels";
// The policy for the Lens overlay (`lens::prefs::LensOverlaySettingsPolicyValue`).
inline constexpr std::string_view kLensOverlaySettings = "lens.policy.lens_overlay_settings";

}  // namespace prefs
