#include "platform/chromium/profiles/browser_prefs.hpp"

#include "platform/chromium/prefs/pref_names.hpp"

void RegisterProfilePrefs(PrefRegistrySimple* registry) {
  // Toolbar: the forward button shows and the home button does not until
  // the user says otherwise.
  registry->RegisterBooleanPref(prefs::kShowForwardButton, true);
  registry->RegisterBooleanPref(prefs::kShowHomeButton, false);
}
