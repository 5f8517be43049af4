#pragma once

#include "platform/chromium/base/callback_list.hpp"
#include "platform/chromium/prefs/pref_service.hpp"

#include <functional>
#include <string>
#include <string_view>

// One boolean preference held by its owner: it reads the value, writes it,
// and runs the owner's observer after each change of the value.
class BooleanPrefMember {
 public:
  BooleanPrefMember() = default;
  BooleanPrefMember(const BooleanPrefMember&) = delete;
  BooleanPrefMember& operator=(const BooleanPrefMember&) = delete;

  void Init(std::string_view pref_name, PrefService* prefs, std::function<void()> observer = {});
  // Stops following the preference; the member must be initialised again
  // before it is used.
  void Destroy();

  bool GetValue() const;
  void SetValue(bool value);
  const std::string& GetPrefName() const { return pref_name_; }

 private:
  std::string pref_name_;
  PrefService* prefs_ = nullptr;
  base::CallbackListSubscription subscription_;
};
