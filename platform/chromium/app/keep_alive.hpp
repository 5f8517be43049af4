#pragma once

#include "platform/appkit/message_log.hpp"

#include <cstddef>
#include <memory>

// Who holds a keep-alive.
enum class KeepAliveOrigin { APP_CONTROLLER };

// The holds that keep the browser process running while no browser window
// is open. The process may end only when none is held.
class KeepAliveRegistry {
 public:
  bool IsKeepingAlive() const { return count_ > 0; }
  std::size_t count() const { return count_; }

 private:
  friend class ScopedKeepAlive;
  std::size_t count_ = 0;
};

// One hold on the registry, for as long as the object lives. With a log, its
// making and its end are recorded there ("ScopedKeepAlive new
// APP_CONTROLLER", "ScopedKeepAlive delete APP_CONTROLLER").
class ScopedKeepAlive {
 public:
  ScopedKeepAlive(KeepAliveRegistry& registry, KeepAliveOrigin origin,
                  std::shared_ptr<appkit::MessageLog> log = nullptr);
  ~ScopedKeepAlive();
  ScopedKeepAlive(const ScopedKeepAlive&) = delete;
  ScopedKeepAlive& operator=(const ScopedKeepAlive&) = delete;

  KeepAliveOrigin origin() const { return origin_; }

 private:
  KeepAliveRegistry& registry_;
  KeepAliveOrigin origin_;
  std::shared_ptr<appkit::MessageLog> log_;
};
