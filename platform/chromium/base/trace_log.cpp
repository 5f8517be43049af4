/*
 * Appends events to the log while it is enabled, and pairs a scope's begin event with its end.
 */
#include "platform/chromium/base/trace_log.hpp"

#include <utility>

namespace base::trace_event {

void TraceLog::Add(TraceEvent event) {
  if (enabled_) events_.push_back(std::move(event));
}

ScopedTraceEvent::ScopedTraceEvent(TraceLog& log, std::string_view name, std::string_view arg_name,
                                   std::string_view arg_value)
    : log_(log), name_(name) {
  if (log_.IsEnabled()) {
    recorded_ = true;
    log_.Add({TraceEvent::Phase::kBegin, std::string(name), std::string(arg_name), std::string(arg_value)});
  }
}

ScopedTraceEvent::~ScopedTraceEvent() {
  // `recorded_` keeps a log that was enabled mid-scope from getting an end without a begin.
  // `name_` is a view, so its text must outlive the scope.
  if (recorded_) log_.Add({TraceEvent::Phase::kEnd, std::string(name_), {}, {}});
}

}  // namespace base::trace_event
