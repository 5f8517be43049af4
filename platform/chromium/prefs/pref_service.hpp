#pragma once

#include "platform/chromium/base/callback_list.hpp"
#include "platform/chromium/prefs/pref_registry_simple.hpp"
#include "platform/chromium/prefs/pref_value.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// A profile's preferences: the registered ones, each with the value the
// user set or else its default. Observers of a preference are told, in the
// order they were added, each time its value changes; setting the value it
// already has tells nobody. Reading, writing or observing a preference that
// is not registered, or with the wrong type, is a programming error that
// ends the process. This is a UI thread class.
class PrefService {
 public:
  explicit PrefService(std::unique_ptr<PrefRegistrySimple> registry);
  PrefService(const PrefService&) = delete;
  PrefService& operator=(const PrefService&) = delete;

  bool GetBoolean(std::string_view path) const;
  int GetInteger(std::string_view path) const;
  void SetBoolean(std::string_view path, bool value);
  void SetInteger(std::string_view path, int value);
  // Drops the user's value: the preference has its default again.
  void ClearPref(std::string_view path);
  // Whether the user set a value.
  bool HasPrefPath(std::string_view path) const;

  [[nodiscard]] base::CallbackListSubscription AddPrefObserver(std::string_view path, std::function<void()> observer);

 private:
  template <typename T>
  T GetValue(std::string_view path) const;
  void SetValue(std::string_view path, PrefValue value);
  const PrefValue& Default(std::string_view path) const;

  std::unique_ptr<PrefRegistrySimple> registry_;
  std::map<std::string, PrefValue, std::less<>> user_values_;
  std::map<std::string, std::unique_ptr<base::RepeatingCallbackList<void()>>, std::less<>> observers_;
};
