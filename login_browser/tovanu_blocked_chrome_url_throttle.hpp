#pragma once

#include "platform/chromium/navigation_throttle.hpp"

// Cancels a navigation to an internal page that is not allowed, at its start,
// before any request is made and without an error page. It heads the
// navigation's throttle list, so no other throttle's start hook runs.
class TovanuBlockedChromeURLThrottle final : public content::NavigationThrottle {
 public:
  static constexpr const char* kLoggingName = "TovanuBlockedChromeURLThrottle";

  explicit TovanuBlockedChromeURLThrottle(content::NavigationThrottleRegistryImpl& registry);

  ThrottleCheckResult WillStartRequest() override;
  ThrottleCheckResult WillRedirectRequest() override;
  const char* GetNameForLogging() override;
};
