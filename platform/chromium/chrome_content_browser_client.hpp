#pragma once

#include "platform/chromium/content_browser_client.hpp"

namespace content {
class NavigationThrottleRegistryImpl;
}

// The browser layer's client of the content layer.
class ChromeContentBrowserClient : public content::ContentBrowserClient {
 public:
  // A step the browser build places at the very start of the throttle-list
  // builder, ahead of every throttle the platform adds.
  using ThrottleListHeadStep = void (*)(content::NavigationThrottleRegistryImpl& registry);

  explicit ChromeContentBrowserClient(ThrottleListHeadStep head_step = nullptr);

  // Passes the registry on, unchanged, to the throttle-list builder.
  void CreateThrottlesForNavigation(content::NavigationThrottleRegistryImpl& registry) override;

 private:
  // The throttle-list builder: the build's head step, then the platform's
  // own throttles in the platform's order.
  void CreateThrottlesForNavigationImpl(content::NavigationThrottleRegistryImpl& registry);

  ThrottleListHeadStep head_step_;
};
