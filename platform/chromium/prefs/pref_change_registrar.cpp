/*
 * Keeps one observer subscription per preference path, so dropping a map entry ends that watch.
 * Init must supply the service before Add.
 */
#include "platform/chromium/prefs/pref_change_registrar.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

void PrefChangeRegistrar::Add(std::string_view path, std::function<void()> observer) {
  if (service_ == nullptr || IsObserved(path)) {
    std::fprintf(stderr, "Preference watched without a service, or twice: %s\n", std::string(path).c_str());
    std::abort();
  }
  subscriptions_.emplace(std::string(path), service_->AddPrefObserver(path, std::move(observer)));
}

// A path that is not being watched is ignored.
void PrefChangeRegistrar::Remove(std::string_view path) {
  if (const auto found = subscriptions_.find(path); found != subscriptions_.end()) subscriptions_.erase(found);
}
