#pragma once

#include "platform/chromium/content/content_browser_client.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"

#include <functional>
#include <utility>

namespace test_support {

// A browser client whose throttles a test gives, and that counts how often
// it was asked.
class TestBrowserClient : public content::ContentBrowserClient {
 public:
  using AddThrottles = std::function<void(content::NavigationThrottleRegistryImpl&)>;

  explicit TestBrowserClient(AddThrottles add_throttles = {}) : add_throttles_(std::move(add_throttles)) {}

  void CreateThrottlesForNavigation(content::NavigationThrottleRegistryImpl& registry) override {
    ++calls_;
    if (add_throttles_) add_throttles_(registry);
  }

  int calls() const { return calls_; }

 private:
  AddThrottles add_throttles_;
  int calls_ = 0;
};

}  // namespace test_support
