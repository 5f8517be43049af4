#pragma once

#include "platform/chromium/content/navigation_throttle.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace content {

class NavigationRequest;

// The throttles of one navigation, in the order their hooks run, and the
// running of those hooks for each navigation event.
class NavigationThrottleRegistryImpl {
 public:
  enum class Event {
    kWillStartRequest,
    kWillRedirectRequest,
    kWillFailRequest,
    kWillProcessResponse,
    kWillCommitWithoutUrlLoader,
  };

  explicit NavigationThrottleRegistryImpl(NavigationRequest& navigation);
  ~NavigationThrottleRegistryImpl();

  NavigationThrottleRegistryImpl(const NavigationThrottleRegistryImpl&) = delete;
  NavigationThrottleRegistryImpl& operator=(const NavigationThrottleRegistryImpl&) = delete;

  NavigationRequest& GetNavigationHandle() const { return navigation_; }

  // Takes ownership of `throttle` and appends it to the list, recording the
  // trace event "NavigationThrottleRegistryImpl::AddThrottle" with the
  // throttle's logging name. A null throttle is refused with
  // std::invalid_argument.
  void AddThrottle(std::unique_ptr<NavigationThrottle> throttle);

  // Builds the full list of a navigation that makes a request: the
  // throttles added before are set aside, the browser client adds its
  // throttles, the content layer adds its own, the set-aside ones follow
  // last, and the count goes to the histogram "Navigation.ThrottleCount".
  void RegisterNavigationThrottles();

  // Builds the reduced list of a navigation that commits without a request:
  // the content layer's own throttles, then the ones added before. The
  // browser client is not asked.
  void RegisterNavigationThrottlesForCommitWithoutUrlLoader();

  const std::vector<std::unique_ptr<NavigationThrottle>>& throttles() const { return throttles_; }

  // Runs the event's hook of each throttle in list order until one does not
  // proceed, then hands the outcome to the navigation. A deferring throttle
  // pauses the run until it resumes or cancels.
  void ProcessNavigationEvent(Event event);

  // The throttle the current event waits for; null when none.
  NavigationThrottle* GetDeferringThrottle() const { return deferring_throttle_; }

  // Go on after `throttle` deferred; ignored when it is not the deferring one.
  void ResumeProcessingNavigationEvent(NavigationThrottle* throttle);
  // End the event that `throttle` deferred with `result`; ignored when it is
  // not the deferring one. A result that would let the navigation go on
  // counts as a cancel.
  void CancelDeferredNavigation(NavigationThrottle* throttle, NavigationThrottle::ThrottleCheckResult result);

  // The trace name of an event's hook ("NavigationThrottle::WillStartRequest").
  static std::string_view HookTraceName(Event event);

 private:
  void AddContentLayerThrottles();
  void ProcessFromNextThrottle();

  NavigationRequest& navigation_;
  std::vector<std::unique_ptr<NavigationThrottle>> throttles_;
  Event event_ = Event::kWillStartRequest;
  std::size_t next_index_ = 0;
  NavigationThrottle* deferring_throttle_ = nullptr;
};

}  // namespace content
