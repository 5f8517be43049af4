#pragma once

#include <cstdint>
#include <functional>
#include <map>

// The "fullscreen.allowed" setting and the watchers told when it changes.
class FullscreenAllowedPref {
 public:
  static constexpr const char* kName = "fullscreen.allowed";

  // Ends a watch when it goes away.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(FullscreenAllowedPref* pref, std::uint64_t id) : pref_(pref), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    FullscreenAllowedPref* pref_ = nullptr;
    std::uint64_t id_ = 0;
  };

  explicit FullscreenAllowedPref(bool value = true) : value_(value) {}
  FullscreenAllowedPref(const FullscreenAllowedPref&) = delete;
  FullscreenAllowedPref& operator=(const FullscreenAllowedPref&) = delete;

  bool GetValue() const { return value_; }
  // Stores the value; the watchers run when it changed.
  void SetValue(bool value);

  [[nodiscard]] Subscription AddWatcher(std::function<void()> watcher);

 private:
  bool value_;
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, std::function<void()>> watchers_;
};
