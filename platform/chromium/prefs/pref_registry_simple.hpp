#pragma once

#include "platform/chromium/prefs/pref_value.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The preferences a pref service knows, each with its type and its default
// value. A preference is registered once.
class PrefRegistrySimple {
 public:
  void RegisterBooleanPref(std::string_view path, bool default_value);
  void RegisterIntegerPref(std::string_view path, int default_value);

  // The default value, or null when the preference is not registered.
  const PrefValue* GetDefaultValue(std::string_view path) const;

 private:
  void Register(std::string_view path, PrefValue default_value);

  std::map<std::string, PrefValue, std::less<>> defaults_;
};
