#include "login_browser/navigation/tovanu_blocked_chrome_url_throttle.hpp"

#include "login_browser/navigation/tovanu_chrome_url_allow_list.hpp"
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/net/net_errors.hpp"

#include <memory>

void TovanuBlockedChromeURLThrottle::MaybeCreateAndAdd(content::NavigationThrottleRegistryImpl& registry) {
  // The URL the navigation starts with; nothing else of it is read.
  if (!IsTovanuBlockedChromeURL(registry.GetNavigationHandle().GetURL())) return;
  registry.AddThrottle(std::make_unique<TovanuBlockedChromeURLThrottle>(registry));
}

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
