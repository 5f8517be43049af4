#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace base {

// Ends its registration when it goes away. Safe to outlive the list it
// came from.
class CallbackListSubscription {
 public:
  CallbackListSubscription() = default;
  explicit CallbackListSubscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  CallbackListSubscription(CallbackListSubscription&& other) noexcept
      : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
  CallbackListSubscription& operator=(CallbackListSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
    }
    return *this;
  }
  ~CallbackListSubscription() { Reset(); }

  // Ends the registration now.
  void Reset() {
    if (auto unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
  }

 private:
  std::function<void()> unsubscribe_;
};

template <typename Signature>
class RepeatingCallbackList;

// Callbacks run in the order they were added. A callback may end its own
// registration, or another's, while the list is being notified; a callback
// whose registration ended is not run.
template <typename... Args>
class RepeatingCallbackList<void(Args...)> {
 public:
  using Callback = std::function<void(Args...)>;

  RepeatingCallbackList() = default;
  RepeatingCallbackList(const RepeatingCallbackList&) = delete;
  RepeatingCallbackList& operator=(const RepeatingCallbackList&) = delete;

  [[nodiscard]] CallbackListSubscription Add(Callback callback) {
    const std::uint64_t id = callbacks_->next_id++;
    callbacks_->entries.emplace(id, std::move(callback));
    std::weak_ptr<Entries> entries = callbacks_;
    return CallbackListSubscription([entries, id] {
      if (auto alive = entries.lock()) alive->entries.erase(id);
    });
  }

  void Notify(Args... args) {
    std::vector<std::uint64_t> ids;
    for (const auto& entry : callbacks_->entries) ids.push_back(entry.first);
    for (std::uint64_t id : ids) {
      auto found = callbacks_->entries.find(id);
      if (found == callbacks_->entries.end()) continue;
      const Callback callback = found->second;
      callback(args...);
    }
  }

  bool empty() const { return callbacks_->entries.empty(); }

 private:
  struct Entries {
    std::uint64_t next_id = 1;
    std::map<std::uint64_t, Callback> entries;
  };

  std::shared_ptr<Entries> callbacks_ = std::make_shared<Entries>();
};

}  // namespace base
