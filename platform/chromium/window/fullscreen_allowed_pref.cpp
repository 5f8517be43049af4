/*
 * Tells watchers about changes of one boolean, with each watch tied to a movable Subscription that
 * erases it by id. A moved-from Subscription holds a null pref and erases nothing. The pref has to
 * outlive its subscriptions, since their destructors reach into its map.
 */
#include "platform/chromium/window/fullscreen_allowed_pref.hpp"

#include <utility>
#include <vector>

FullscreenAllowedPref::Subscription::Subscription(Subscription&& other) noexcept
    : pref_(std::exchange(other.pref_, nullptr)), id_(other.id_) {}

FullscreenAllowedPref::Subscription& FullscreenAllowedPref::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    if (pref_ != nullptr) pref_->watchers_.erase(id_);
    pref_ = std::exchange(other.pref_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

FullscreenAllowedPref::Subscription::~Subscription() {
  if (pref_ != nullptr) pref_->watchers_.erase(id_);
}

void FullscreenAllowedPref::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  // A watcher may end its own watch while it runs.
  std::vector<std::uint64_t> ids;
  // Ids stay usable when a watcher erases entries; watchers added meanwhile wait for the next
  // change.
  for (const auto& [id, watcher] : watchers_) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto found = watchers_.find(id);
    if (found == watchers_.end()) continue;
    // The copy keeps the callable alive if it erases its own entry while running.
    const std::function<void()> watcher = found->second;
    watcher();
  }
}

FullscreenAllowedPref::Subscription FullscreenAllowedPref::AddWatcher(std::function<void()> watcher) {
  const std::uint64_t id = next_id_++;
  watchers_.emplace(id, std::move(watcher));
  return Subscription(this, id);
}
