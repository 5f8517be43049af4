/*
 * Owns a navigation's throttles and runs one event at a time over them. ProcessNavigationEvent
 * resets the run state, ProcessFromNextThrottle calls hooks from next_index_ on, and the outcome
 * goes to the navigation, which may start the next event before that call returns. A deferral
 * simply returns, leaving event_, next_index_ and deferring_throttle_ as the record from which
 * resuming or cancelling picks up. The list must be registered before the first event, and an
 * event started while another is deferred discards that deferral.
 */
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"

#include "platform/chromium/base/trace_log.hpp"
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/platform_navigation_throttle.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"

#include <stdexcept>
#include <utility>

namespace content {
namespace {

using ThrottleCheckResult = NavigationThrottle::ThrottleCheckResult;
using Event = NavigationThrottleRegistryImpl::Event;

ThrottleCheckResult CallHook(NavigationThrottle& throttle, Event event) {
  switch (event) {
    case Event::kWillStartRequest:
      return throttle.WillStartRequest();
    case Event::kWillRedirectRequest:
      return throttle.WillRedirectRequest();
    case Event::kWillFailRequest:
      return throttle.WillFailRequest();
    case Event::kWillProcessResponse:
      return throttle.WillProcessResponse();
    case Event::kWillCommitWithoutUrlLoader:
      return throttle.WillCommitWithoutUrlLoader();
  }
  // Only for a value outside the enum; such an event stops nothing.
  return NavigationThrottle::PROCEED;
}

bool LetsNavigationGoOn(NavigationThrottle::ThrottleAction action) {
  return action == NavigationThrottle::PROCEED || action == NavigationThrottle::DEFER;
}

}  // namespace

NavigationThrottleRegistryImpl::NavigationThrottleRegistryImpl(NavigationRequest& navigation)
    : navigation_(navigation) {}

NavigationThrottleRegistryImpl::~NavigationThrottleRegistryImpl() = default;

void NavigationThrottleRegistryImpl::AddThrottle(std::unique_ptr<NavigationThrottle> throttle) {
  // Checked first because tracing calls into the throttle.
  if (!throttle) throw std::invalid_argument("NavigationThrottleRegistryImpl::AddThrottle: null throttle");
  base::trace_event::TraceLog& log = navigation_.web_contents().trace_log();
  // The name is fetched before the move empties the pointer, and only when tracing is on; the
  // event stays open until the append is done.
  const base::trace_event::ScopedTraceEvent trace(log, "NavigationThrottleRegistryImpl::AddThrottle",
                                                  "navigation_throttle",
                                                  log.IsEnabled() ? throttle->GetNameForLogging() : "");
  throttles_.push_back(std::move(throttle));
}

void NavigationThrottleRegistryImpl::RegisterNavigationThrottles() {
  // Setting the earlier throttles aside lets the new ones take the front. They go back by
  // push_back, not AddThrottle, so they are not traced twice; two from the client, two
  // content-layer ones and one set aside give a count of 5.
  std::vector<std::unique_ptr<NavigationThrottle>> set_aside = std::move(throttles_);
  throttles_.clear();

  navigation_.web_contents().CreateThrottlesForNavigation(*this);
  AddContentLayerThrottles();

  for (auto& throttle : set_aside) throttles_.push_back(std::move(throttle));
  navigation_.web_contents().histograms().Add("Navigation.ThrottleCount", static_cast<int>(throttles_.size()));
}

void NavigationThrottleRegistryImpl::RegisterNavigationThrottlesForCommitWithoutUrlLoader() {
  std::vector<std::unique_ptr<NavigationThrottle>> set_aside = std::move(throttles_);
  throttles_.clear();
  AddContentLayerThrottles();
  for (auto& throttle : set_aside) throttles_.push_back(std::move(throttle));
}

void NavigationThrottleRegistryImpl::AddContentLayerThrottles() {
  AddThrottle(std::make_unique<PlatformNavigationThrottle>(*this, "AncestorThrottle"));
  AddThrottle(std::make_unique<PlatformNavigationThrottle>(*this, "MixedContentNavigationThrottle"));
}

void NavigationThrottleRegistryImpl::ProcessNavigationEvent(Event event) {
  event_ = event;
  next_index_ = 0;
  deferring_throttle_ = nullptr;
  ProcessFromNextThrottle();
}

void NavigationThrottleRegistryImpl::ResumeProcessingNavigationEvent(NavigationThrottle* throttle) {
  // A Resume made from inside the hook is ignored too, since the deferral is recorded only once
  // the hook has returned DEFER.
  if (throttle == nullptr || throttle != deferring_throttle_) return;
  deferring_throttle_ = nullptr;
  // The index still points at the deferring throttle: if throttle 1 of 0 to 2 deferred, the run
  // goes on at 2 and the hook of 1 is not called again.
  ++next_index_;
  ProcessFromNextThrottle();
}

void NavigationThrottleRegistryImpl::CancelDeferredNavigation(NavigationThrottle* throttle,
                                                              ThrottleCheckResult result) {
  if (throttle == nullptr || throttle != deferring_throttle_) return;
  deferring_throttle_ = nullptr;
  // PROCEED and DEFER become CANCEL with ERR_ABORTED, so the frame keeps its document.
  if (LetsNavigationGoOn(result.action())) result = ThrottleCheckResult(NavigationThrottle::CANCEL);
  navigation_.OnNavigationEventProcessed(event_, std::move(result));
}

void NavigationThrottleRegistryImpl::ProcessFromNextThrottle() {
  base::trace_event::TraceLog& log = navigation_.web_contents().trace_log();
  while (next_index_ < throttles_.size()) {
    NavigationThrottle& throttle = *throttles_[next_index_];
    // The lambda bounds the trace event to the hook alone; otherwise it would stay open while the
    // navigation ran its later events.
    ThrottleCheckResult result = [&] {
      const base::trace_event::ScopedTraceEvent trace(log, HookTraceName(event_), "throttle",
                                                      log.IsEnabled() ? throttle.GetNameForLogging() : "");
      return CallHook(throttle, event_);
    }();
    if (result.action() == NavigationThrottle::PROCEED) {
      ++next_index_;
      continue;
    }
    if (result.action() == NavigationThrottle::DEFER) {
      deferring_throttle_ = &throttle;
      return;
    }
    // The navigation may go on to its next event from here, which reuses
    // this registry's run state; nothing of it is read afterwards.
    navigation_.OnNavigationEventProcessed(event_, std::move(result));
    return;
  }
  // Also reached with an empty list, or when the last throttle resumes: with no hook left to
  // object, the event proceeds.
  navigation_.OnNavigationEventProcessed(event_, NavigationThrottle::PROCEED);
}

std::string_view NavigationThrottleRegistryImpl::HookTraceName(Event event) {
  switch (event) {
    case Event::kWillStartRequest:
      return "NavigationThrottle::WillStartRequest";
    case Event::kWillRedirectRequest:
      return "NavigationThrottle::WillRedirectRequest";
    case Event::kWillFailRequest:
      return "NavigationThrottle::WillFailRequest";
    case Event::kWillProcessResponse:
      return "NavigationThrottle::WillProcessResponse";
    case Event::kWillCommitWithoutUrlLoader:
      return "NavigationThrottle::WillCommitWithoutUrlLoader";
  }
  return "NavigationThrottle::Unknown";
}

}  // namespace content
