#pragma once

#include "platform/chromium/base/trace_log.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The argument values of the begin events named `name`, in order.
inline std::vector<std::string> TraceArguments(const base::trace_event::TraceLog& log, std::string_view name) {
  std::vector<std::string> values;
  for (const base::trace_event::TraceEvent& event : log.events()) {
    if (event.phase == base::trace_event::TraceEvent::Phase::kBegin && event.name == name) {
      values.push_back(event.arg_value);
    }
  }
  return values;
}

// The throttles added to a navigation's list, by logging name, in order.
inline std::vector<std::string> AddedThrottles(const base::trace_event::TraceLog& log) {
  return TraceArguments(log, "NavigationThrottleRegistryImpl::AddThrottle");
}

// The throttles whose hook for `event` ran, by logging name, in order.
inline std::vector<std::string> HookRuns(const base::trace_event::TraceLog& log,
                                         content::NavigationThrottleRegistryImpl::Event event) {
  return TraceArguments(log, content::NavigationThrottleRegistryImpl::HookTraceName(event));
}

// The logging names of a registry's throttles, in list order.
inline std::vector<std::string> ThrottleNames(const content::NavigationThrottleRegistryImpl& registry) {
  std::vector<std::string> names;
  for (const auto& throttle : registry.throttles()) names.emplace_back(throttle->GetNameForLogging());
  return names;
}

}  // namespace test_support
