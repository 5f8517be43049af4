#pragma once

#include "platform/chromium/content/navigation_throttle.hpp"

// Cancels a navigation to an internal page that is not allowed, at its start,
// before any request is made and without an error page. It heads the
// navigation's throttle list, so no other throttle's start hook runs. It
// holds no state of its own. This is a UI thread class.
class TovanuBlockedChromeURLThrottle final : public content::NavigationThrottle {
 public:
  static constexpr const char* kLoggingName = "TovanuBlockedChromeURLThrottle";

  // Adds the throttle to `registry` when the navigation's URL is a blocked
  // chrome URL (main frames and subframes alike); any other navigation gets
  // no throttle and costs no allocation.
  static void MaybeCreateAndAdd(content::NavigationThrottleRegistryImpl& registry);

  explicit TovanuBlockedChromeURLThrottle(content::NavigationThrottleRegistryImpl& registry);

  // content::NavigationThrottle:
  ThrottleCheckResult WillStartRequest() override;
  ThrottleCheckResult WillRedirectRequest() override;
  const char* GetNameForLogging() override;
};
