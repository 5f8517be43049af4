// The browser client's throttle-list builder as the login browser has it:
// the blocked chrome URL check heads every navigation's list, ahead of every
// throttle the platform adds. The rest is the platform's.
#include "platform/chromium/browser/chrome_content_browser_client.hpp"

#include "login_browser/navigation/tovanu_blocked_chrome_url_throttle.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/content/platform_navigation_throttle.hpp"

#include <memory>

void ChromeContentBrowserClient::CreateThrottlesForNavigation(content::NavigationThrottleRegistryImpl& registry) {
  TovanuBlockedChromeURLThrottle::MaybeCreateAndAdd(registry);

  registry.AddThrottle(
      std::make_unique<content::PlatformNavigationThrottle>(registry, "PolicyBlocklistNavigationThrottle"));
  registry.AddThrottle(std::make_unique<content::PlatformNavigationThrottle>(registry, "SSLErrorNavigationThrottle"));
}
