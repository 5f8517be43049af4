/*
 * Classifies a navigation's URL by scheme and host, and adds a blocking throttle to that
 * navigation's registry only when the URL is a blocked chrome URL.
 */
#include "login_browser/blocked_chrome_url_head_check.hpp"

#include "login_browser/chrome_url_allow_list.hpp"
#include "login_browser/tovanu_blocked_chrome_url_throttle.hpp"
#include "platform/chromium/gurl.hpp"
#include "platform/chromium/navigation_request.hpp"
#include "platform/chromium/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/url_constants.hpp"

#include <memory>

bool IsTovanuBlockedChromeURL(const GURL& url) {
  if (!url.SchemeIs(content::kChromeUIScheme)) return false;
  const std::string_view host = url.host_piece();
  // The empty host is tested first, so a chrome URL naming no page is blocked without asking the
  // allow list.
  return host.empty() || !IsTovanuAllowedChromeURLHost(host);
}

void MaybeAddTovanuBlockedChromeURLThrottle(content::NavigationThrottleRegistryImpl& registry) {
  // The URL the navigation starts with; main frames and subframes alike.
  if (!IsTovanuBlockedChromeURL(registry.GetNavigationHandle().GetURL())) return;
  registry.AddThrottle(std::make_unique<TovanuBlockedChromeURLThrottle>(registry));
}
