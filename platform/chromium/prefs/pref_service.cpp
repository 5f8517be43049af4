/*
 * Stores only the values that were set, and falls back to the registry's default for the rest.
 * Each public call passes through Default, which ends the process for an unregistered path.
 * Setting and clearing both compare the effective value before and after, and notify the path's
 * observers last, so an observer that reads the preference sees the new value.
 */
#include "platform/chromium/prefs/pref_service.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

[[noreturn]] void FailPrefCheck(const char* what, std::string_view path) {
  std::fprintf(stderr, "%s: %s\n", what, std::string(path).c_str());
  std::abort();
}

}  // namespace

template <typename T>
T PrefService::GetValue(std::string_view path) const {
  const PrefValue& default_value = Default(path);
  if (!std::holds_alternative<T>(default_value)) FailPrefCheck("Preference read with the wrong type", path);
  const auto found = user_values_.find(path);
  // std::get cannot fail on a stored value, because SetValue accepts only the default's type.
  return std::get<T>(found == user_values_.end() ? default_value : found->second);
}

PrefService::PrefService(std::unique_ptr<PrefRegistrySimple> registry) : registry_(std::move(registry)) {}

bool PrefService::GetBoolean(std::string_view path) const { return GetValue<bool>(path); }

int PrefService::GetInteger(std::string_view path) const { return GetValue<int>(path); }

void PrefService::SetBoolean(std::string_view path, bool value) { SetValue(path, value); }

void PrefService::SetInteger(std::string_view path, int value) { SetValue(path, value); }

void PrefService::ClearPref(std::string_view path) {
  const PrefValue& default_value = Default(path);
  const auto found = user_values_.find(path);
  if (found == user_values_.end()) return;
  // Compared before the erase, which destroys the stored value. A stored value equal to the
  // default is dropped silently.
  const bool changed = found->second != default_value;
  user_values_.erase(found);
  if (!changed) return;
  if (const auto watched = observers_.find(path); watched != observers_.end()) watched->second->Notify();
}

bool PrefService::HasPrefPath(std::string_view path) const {
  // Called only for its registration check. A stored value counts even when it equals the default.
  Default(path);
  return user_values_.find(path) != user_values_.end();
}

base::CallbackListSubscription PrefService::AddPrefObserver(std::string_view path, std::function<void()> observer) {
  Default(path);
  auto found = observers_.find(path);
  if (found == observers_.end()) {
    found = observers_.emplace(std::string(path), std::make_unique<base::RepeatingCallbackList<void()>>()).first;
  }
  return found->second->Add(std::move(observer));
}

void PrefService::SetValue(std::string_view path, PrefValue value) {
  const PrefValue& default_value = Default(path);
  if (default_value.index() != value.index()) FailPrefCheck("Preference set with the wrong type", path);
  const auto found = user_values_.find(path);
  const PrefValue& old_value = found == user_values_.end() ? default_value : found->second;
  // old_value may refer to the map entry that the next line overwrites, so the comparison has to
  // come first. With a default of false, setting true notifies, setting true again does not, and
  // setting false notifies once more.
  const bool changed = old_value != value;
  user_values_.insert_or_assign(std::string(path), value);
  if (!changed) return;
  if (const auto watched = observers_.find(path); watched != observers_.end()) watched->second->Notify();
}

const PrefValue& PrefService::Default(std::string_view path) const {
  const PrefValue* default_value = registry_->GetDefaultValue(path);
  if (default_value == nullptr) FailPrefCheck("Preference not registered", path);
  return *default_value;
}
