#pragma once

#include "platform/chromium/prefs/pref_registry_simple.hpp"

// Registers every profile preference with its default value.
void RegisterProfilePrefs(PrefRegistrySimple* registry);
