#pragma once

#include "platform/chromium/base/callback_list.hpp"
#include "platform/chromium/prefs/pref_service.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Watches several preferences of one pref service for its owner, and stops
// watching them all when it goes away.
class PrefChangeRegistrar {
 public:
  PrefChangeRegistrar() = default;
  PrefChangeRegistrar(const PrefChangeRegistrar&) = delete;
  PrefChangeRegistrar& operator=(const PrefChangeRegistrar&) = delete;

  void Init(PrefService* service) { service_ = service; }
  // Runs `observer` whenever the preference's value changes. A preference is
  // watched once.
  void Add(std::string_view path, std::function<void()> observer);
  void Remove(std::string_view path);
  void RemoveAll() { subscriptions_.clear(); }
  bool IsObserved(std::string_view path) const { return subscriptions_.find(path) != subscriptions_.end(); }

  PrefService* prefs() const { return service_; }

 private:
  PrefService* service_ = nullptr;
  std::map<std::string, base::CallbackListSubscription, std::less<>> subscriptions_;
};
