#include "platform/chromium/profiles/browser_prefs.hpp"

#include "platform/chromium/prefs/pref_names.hpp"

void RegisterProfilePrefs(PrefRegistrySimple* registry) {
  // Toolbar: the forward button shows and the home button does not until
  // the user says otherwise.
  registry->RegisterBooleanPref(prefs::kShowForwardButton, true);
  registry->RegisterBooleanPref(prefs::kShowHomeButton, false);

  // Page context menu: calls from other devices are allowed, live captions
  // and image descriptions are off, and the Lens overlay is allowed.
  registry->RegisterBooleanPref(prefs::kClickToCallEnabled, true);
  registry->RegisterBooleanPref(prefs::kLiveCaptionEnabled, false);
  registry->RegisterBooleanPref(prefs::kAccessibilityImageLabelsEnabled, false);
  registry->RegisterIntegerPref(prefs::kLensOverlaySettings, 0);
}
