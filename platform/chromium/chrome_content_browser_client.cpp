/*
 * Supplies the embedder's share of a navigation's throttle list: an optional injected head step
 * runs first, then two named platform throttles are appended to the same registry, so the call
 * order here is the hook order.
 */
#include "platform/chromium/chrome_content_browser_client.hpp"

#include "platform/chromium/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/platform_navigation_throttle.hpp"

#include <memory>

ChromeContentBrowserClient::ChromeContentBrowserClient(ThrottleListHeadStep head_step) : head_step_(head_step) {}

void ChromeContentBrowserClient::CreateThrottlesForNavigation(content::NavigationThrottleRegistryImpl& registry) {
  CreateThrottlesForNavigationImpl(registry);
}

void ChromeContentBrowserClient::CreateThrottlesForNavigationImpl(content::NavigationThrottleRegistryImpl& registry) {
  // The step is optional; null leaves just the two platform throttles.
  if (head_step_ != nullptr) head_step_(registry);

  registry.AddThrottle(
      std::make_unique<content::PlatformNavigationThrottle>(registry, "PolicyBlocklistNavigationThrottle"));
  registry.AddThrottle(std::make_unique<content::PlatformNavigationThrottle>(registry, "SSLErrorNavigationThrottle"));
}
