/*
 * Five hooks share one lookup in a map fixed at construction, so a test can steer a navigation at
 * chosen events without a subclass for each case.
 */
#pragma once

#include "platform/chromium/content/navigation_throttle.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"

#include <map>
#include <utility>

namespace test_support {

// A throttle that answers each event with a result given up front and
// proceeds where none is given.
class ScriptedNavigationThrottle : public content::NavigationThrottle {
 public:
  using Event = content::NavigationThrottleRegistryImpl::Event;

  ScriptedNavigationThrottle(content::NavigationThrottleRegistryImpl& registry, const char* name,
                             std::map<Event, ThrottleCheckResult> results = {})
      : NavigationThrottle(registry), name_(name), results_(std::move(results)) {}

  ThrottleCheckResult WillStartRequest() override { return Answer(Event::kWillStartRequest); }
  ThrottleCheckResult WillRedirectRequest() override { return Answer(Event::kWillRedirectRequest); }
  ThrottleCheckResult WillFailRequest() override { return Answer(Event::kWillFailRequest); }
  ThrottleCheckResult WillProcessResponse() override { return Answer(Event::kWillProcessResponse); }
  ThrottleCheckResult WillCommitWithoutUrlLoader() override { return Answer(Event::kWillCommitWithoutUrlLoader); }
  const char* GetNameForLogging() override { return name_; }

 private:
  // Nothing is used up by a lookup, so an event that comes twice, such as a second redirect, gets
  // the same result again. With only kWillFailRequest in the map, WillFailRequest returns its
  // entry and the other four hooks return PROCEED.
  ThrottleCheckResult Answer(Event event) const {
    const auto it = results_.find(event);
    return it == results_.end() ? ThrottleCheckResult(PROCEED) : it->second;
  }

  // Held as a pointer, not a copy, so the characters must outlive the throttle, as a string
  // literal does.
  const char* name_;
  std::map<Event, ThrottleCheckResult> results_;
};

}  // namespace test_support
