/*
 * Keeps enabled states per command id and passes real changes on to the observers registered for
 * that id. Observers are raw pointers, so each has to be removed before it is destroyed. One added
 * twice is told twice.
 */
#include "platform/chromium/window/command_updater.hpp"

#include <algorithm>

bool CommandUpdater::IsCommandEnabled(int id) const {
  const auto found = enabled_.find(id);
  return found == enabled_.end() || found->second;
}

void CommandUpdater::UpdateCommandEnabled(int id, bool enabled) {
  // A first update to enabled matches the default, so it stores nothing and tells nobody.
  if (IsCommandEnabled(id) == enabled) return;
  enabled_[id] = enabled;
  const auto found = observers_.find(id);
  if (found == observers_.end()) return;
  // An observer may stop watching, itself or another, while it is told; one
  // that stopped is not told.
  const std::vector<CommandObserver*> observers = found->second;
  for (CommandObserver* observer : observers) {
    // Refers to the live list, not the copy, so removals made by earlier callbacks count.
    const std::vector<CommandObserver*>& still = observers_[id];
    if (std::find(still.begin(), still.end(), observer) != still.end()) {
      observer->EnabledStateChangedForCommand(id, enabled);
    }
  }
}

void CommandUpdater::AddCommandObserver(int id, CommandObserver* observer) { observers_[id].push_back(observer); }

void CommandUpdater::RemoveCommandObserver(int id, CommandObserver* observer) {
  auto found = observers_.find(id);
  if (found == observers_.end()) return;
  std::erase(found->second, observer);
}

void CommandUpdater::RemoveCommandObserver(CommandObserver* observer) {
  for (auto& [id, observers] : observers_) std::erase(observers, observer);
}
