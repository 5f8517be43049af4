#pragma once

#include "platform/chromium/content/navigation_throttle.hpp"

namespace content {

// Stands for one of the platform's own throttles: it carries the platform
// throttle's logging name and lets every navigation through, so that the
// place of other throttles in a navigation's list can be seen.
class PlatformNavigationThrottle final : public NavigationThrottle {
 public:
  // `name` is static text.
  PlatformNavigationThrottle(NavigationThrottleRegistryImpl& registry, const char* name);

  const char* GetNameForLogging() override { return name_; }

 private:
  const char* name_;
};

}  // namespace content
