#pragma once

#include "platform/chromium/net/net_errors.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace content {

class NavigationRequest;
class NavigationThrottleRegistryImpl;

// A check that a navigation passes at each of its events: before its request
// starts, at each redirect, when the request fails, when the response
// arrives, and before a commit that needs no request. Throttles are owned by
// the navigation's registry, which calls their hooks in list order.
class NavigationThrottle {
 public:
  enum ThrottleAction : std::int32_t {
    PROCEED = 0,
    // Pause the navigation until the throttle resumes or cancels it.
    DEFER = 1,
    CANCEL = 2,
    // Cancel the navigation and leave the frame as it was.
    CANCEL_AND_IGNORE = 3,
    BLOCK_REQUEST = 4,
    BLOCK_REQUEST_AND_COLLAPSE = 5,
    BLOCK_RESPONSE = 6,
  };

  // What a hook decides: an action, the net error that a failure carries,
  // and the content of the error page to show instead, if any.
  class ThrottleCheckResult {
   public:
    // The action with its usual error: none for PROCEED and DEFER, ABORTED
    // for the cancels, BLOCKED_BY_CLIENT and BLOCKED_BY_RESPONSE for blocks.
    // Not explicit, so that a hook can return a bare action.
    ThrottleCheckResult(ThrottleAction action);
    ThrottleCheckResult(ThrottleAction action, net::Error net_error_code,
                        std::optional<std::string> error_page_content = std::nullopt);

    ThrottleAction action() const { return action_; }
    net::Error net_error_code() const { return net_error_code_; }
    const std::optional<std::string>& error_page_content() const { return error_page_content_; }

    friend bool operator==(const ThrottleCheckResult&, const ThrottleCheckResult&) = default;

   private:
    ThrottleAction action_;
    net::Error net_error_code_;
    std::optional<std::string> error_page_content_;
  };

  explicit NavigationThrottle(NavigationThrottleRegistryImpl& registry);
  virtual ~NavigationThrottle();

  NavigationThrottle(const NavigationThrottle&) = delete;
  NavigationThrottle& operator=(const NavigationThrottle&) = delete;

  // The hooks; each proceeds unless a throttle says otherwise.
  virtual ThrottleCheckResult WillStartRequest();
  virtual ThrottleCheckResult WillRedirectRequest();
  virtual ThrottleCheckResult WillFailRequest();
  virtual ThrottleCheckResult WillProcessResponse();
  virtual ThrottleCheckResult WillCommitWithoutUrlLoader();

  // The throttle's name in traces; static text.
  virtual const char* GetNameForLogging() = 0;

  // Continue a navigation this throttle deferred.
  virtual void Resume();
  // End a navigation this throttle deferred, with `result`.
  virtual void CancelDeferredNavigation(ThrottleCheckResult result);

  NavigationThrottleRegistryImpl& registry() const { return registry_; }
  NavigationRequest& navigation_handle() const;

  // Tests can take the place of the navigation for Resume and
  // CancelDeferredNavigation; both are empty otherwise.
  void set_resume_callback_for_testing(std::function<void()> callback) { resume_callback_ = std::move(callback); }
  void set_cancel_deferred_navigation_callback_for_testing(std::function<void(ThrottleCheckResult)> callback) {
    cancel_deferred_navigation_callback_ = std::move(callback);
  }

 private:
  NavigationThrottleRegistryImpl& registry_;
  std::function<void()> resume_callback_;
  std::function<void(ThrottleCheckResult)> cancel_deferred_navigation_callback_;
};

}  // namespace content
