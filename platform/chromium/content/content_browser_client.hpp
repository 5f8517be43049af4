#pragma once

namespace content {

class NavigationThrottleRegistryImpl;

// What the embedder adds to the content layer. The content layer asks it for
// the throttles of every navigation that makes a request.
class ContentBrowserClient {
 public:
  virtual ~ContentBrowserClient();

  // Adds the embedder's throttles to `registry`; none by default.
  virtual void CreateThrottlesForNavigation(NavigationThrottleRegistryImpl& registry);
};

}  // namespace content
