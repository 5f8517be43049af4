#include "login_browser/tovanu_blocked_chrome_url_throttle.hpp"

#include "platform/chromium/net_errors.hpp"

TovanuBlockedChromeURLThrottle::TovanuBlockedChromeURLThrottle(content::NavigationThrottleRegistryImpl& registry)
    : NavigationThrottle(registry) {}

content::NavigationThrottle::ThrottleCheckResult TovanuBlockedChromeURLThrottle::WillStartRequest() {
  // ABORTED makes the platform drop the navigation without an error page, so
  // the frame keeps the document it had.
  return ThrottleCheckResult(CANCEL_AND_IGNORE, net::ERR_ABORTED);
}

content::NavigationThrottle::ThrottleCheckResult TovanuBlockedChromeURLThrottle::WillRedirectRequest() {
  return ThrottleCheckResult(CANCEL_AND_IGNORE, net::ERR_ABORTED);
}

const char* TovanuBlockedChromeURLThrottle::GetNameForLogging() { return kLoggingName; }
