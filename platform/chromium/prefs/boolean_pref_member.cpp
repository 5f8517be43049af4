/*
 * Binds one boolean preference to a pref service, so that reads and writes go straight to the
 * service and no copy of the value is kept here. Init must come before GetValue or SetValue, which
 * otherwise end the process.
 */
#include "platform/chromium/prefs/boolean_pref_member.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void CheckInitialized(const PrefService* prefs) {
  if (prefs != nullptr) return;
  std::fprintf(stderr, "Preference member used before Init\n");
  std::abort();
}

}  // namespace

void BooleanPrefMember::Init(std::string_view pref_name, PrefService* prefs, std::function<void()> observer) {
  pref_name_ = std::string(pref_name);
  prefs_ = prefs;
  // Reading once checks that the preference is registered as a boolean.
  prefs_->GetBoolean(pref_name_);
  // The wrapper lets the observer be empty, as it is by default.
  subscription_ = prefs_->AddPrefObserver(pref_name_, [observer = std::move(observer)] {
    if (observer) observer();
  });
}

void BooleanPrefMember::Destroy() {
  subscription_.Reset();
  prefs_ = nullptr;
}

bool BooleanPrefMember::GetValue() const {
  CheckInitialized(prefs_);
  return prefs_->GetBoolean(pref_name_);
}

void BooleanPrefMember::SetValue(bool value) {
  CheckInitialized(prefs_);
  prefs_->SetBoolean(pref_name_, value);
}
