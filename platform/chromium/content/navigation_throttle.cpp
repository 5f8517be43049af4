/*
 * Provides the defaults behind a throttle: hooks that proceed, results that derive their error
 * from the action, and the way back after a deferral. Resume and CancelDeferredNavigation reach
 * the navigation through the registry, and the navigation hands the call back to that registry
 * with this throttle as the key to the pending event.
 */
#include "platform/chromium/content/navigation_throttle.hpp"

#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"

#include <utility>

namespace content {
namespace {

net::Error DefaultNetError(NavigationThrottle::ThrottleAction action) {
  switch (action) {
    case NavigationThrottle::PROCEED:
    case NavigationThrottle::DEFER:
      return net::OK;
    case NavigationThrottle::CANCEL:
    case NavigationThrottle::CANCEL_AND_IGNORE:
      return net::ERR_ABORTED;
    case NavigationThrottle::BLOCK_REQUEST:
    case NavigationThrottle::BLOCK_REQUEST_AND_COLLAPSE:
      return net::ERR_BLOCKED_BY_CLIENT;
    case NavigationThrottle::BLOCK_RESPONSE:
      return net::ERR_BLOCKED_BY_RESPONSE;
  }
  // Reached only by a value outside the enum, which a cast can produce; it gets the error of a
  // cancel.
  return net::ERR_ABORTED;
}

}  // namespace

// Delegates, so a bare action and an action with an explicit error fill the same fields: returning
// BLOCK_RESPONSE yields ERR_BLOCKED_BY_RESPONSE and no page content.
NavigationThrottle::ThrottleCheckResult::ThrottleCheckResult(ThrottleAction action)
    : ThrottleCheckResult(action, DefaultNetError(action)) {}

NavigationThrottle::ThrottleCheckResult::ThrottleCheckResult(ThrottleAction action, net::Error net_error_code,
                                                             std::optional<std::string> error_page_content)
    : action_(action), net_error_code_(net_error_code), error_page_content_(std::move(error_page_content)) {}

NavigationThrottle::NavigationThrottle(NavigationThrottleRegistryImpl& registry) : registry_(registry) {}

NavigationThrottle::~NavigationThrottle() = default;

NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillStartRequest() { return PROCEED; }
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillRedirectRequest() { return PROCEED; }
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillFailRequest() { return PROCEED; }
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillProcessResponse() { return PROCEED; }
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillCommitWithoutUrlLoader() { return PROCEED; }

void NavigationThrottle::Resume() {
  // A set callback replaces the call, so the real navigation stays deferred unless the callback
  // itself moves it on.
  if (resume_callback_) {
    resume_callback_();
    return;
  }
  navigation_handle().Resume(this);
}

void NavigationThrottle::CancelDeferredNavigation(ThrottleCheckResult result) {
  if (cancel_deferred_navigation_callback_) {
    cancel_deferred_navigation_callback_(std::move(result));
    return;
  }
  navigation_handle().CancelDeferredNavigation(this, std::move(result));
}

NavigationRequest& NavigationThrottle::navigation_handle() const { return registry_.GetNavigationHandle(); }

}  // namespace content
