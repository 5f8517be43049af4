#pragma once

#include "platform/chromium/content/content_browser_client.hpp"

namespace content {
class NavigationThrottleRegistryImpl;
}

// The browser layer's client of the content layer. This is a UI thread
// class.
class ChromeContentBrowserClient : public content::ContentBrowserClient {
 public:
  ChromeContentBrowserClient();
  ~ChromeContentBrowserClient() override;

  // content::ContentBrowserClient:
  // The throttle-list builder: adds the navigation's throttles to
  // `registry`, one by one, in the platform's order. Its body is the browser
  // build's (login_browser/navigation/).
  void CreateThrottlesForNavigation(content::NavigationThrottleRegistryImpl& registry) override;
};
