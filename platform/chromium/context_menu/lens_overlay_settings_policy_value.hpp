#pragma once

namespace lens::prefs {

// The values of the policy preference "lens.policy.lens_overlay_settings".
enum class LensOverlaySettingsPolicyValue {
  kEnabled = 0,
  kDisabled = 1,
};

}  // namespace lens::prefs
