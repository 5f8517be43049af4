/*
 * Records each preference's default in a map by path; the variant alternative held by that default
 * also fixes the preference's type.
 */
#include "platform/chromium/prefs/pref_registry_simple.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

void PrefRegistrySimple::RegisterBooleanPref(std::string_view path, bool default_value) {
  Register(path, default_value);
}

void PrefRegistrySimple::RegisterIntegerPref(std::string_view path, int default_value) {
  Register(path, default_value);
}

const PrefValue* PrefRegistrySimple::GetDefaultValue(std::string_view path) const {
  const auto found = defaults_.find(path);
  return found == defaults_.end() ? nullptr : &found->second;
}

void PrefRegistrySimple::Register(std::string_view path, PrefValue default_value) {
  // emplace leaves an existing entry alone and reports false, which is how a second registration
  // is caught.
  if (!defaults_.emplace(std::string(path), default_value).second) {
    std::fprintf(stderr, "Preference registered twice: %s\n", std::string(path).c_str());
    std::abort();
  }
}
