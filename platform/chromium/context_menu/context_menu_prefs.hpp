#pragma once

#include <string_view>

// The profile preferences that the page context menu reads.
namespace prefs {

// Whether a telephone number may be called from the user's other devices.
inline constexpr std::string_view kClickToCallEnabled = "browser.click_to_call_enabled";
// Whether live captions are on.
inline constexpr std::string_view kLiveCaptionEnabled = "accessibility.captions.live_caption_enabled";
// Whether unlabelled images get descriptions for screen-reader users.
inline constexpr std::string_view kAccessibilityImageLabelsEnabled = "settings.a11y.enable_accessibility_image_labels";

}  // namespace prefs

namespace lens::prefs {

// The policy for the Lens overlay: `kLensOverlayAllowed` or
// `kLensOverlayDisabled`.
inline constexpr std::string_view kLensOverlaySettings = "lens.policy.lens_overlay_settings";
inline constexpr int kLensOverlayAllowed = 0;
inline constexpr int kLensOverlayDisabled = 1;

}  // namespace lens::prefs
