#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base::trace_event {

// One recorded trace event: the begin or the end of a named scope, with at
// most one argument.
struct TraceEvent {
  enum class Phase { kBegin, kEnd };

  Phase phase = Phase::kBegin;
  std::string name;
  std::string arg_name;
  std::string arg_value;

  friend bool operator==(const TraceEvent&, const TraceEvent&) = default;
};

// The trace of one browser tab's navigations. Recording is off until it is
// enabled, and then costs nothing but a flag test; it is used on the thread
// that runs the navigations.
class TraceLog {
 public:
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }

  void Add(TraceEvent event);
  const std::vector<TraceEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  bool enabled_ = false;
  std::vector<TraceEvent> events_;
};

// Records the begin event of a scope at construction, when the log is
// enabled, and then its end event at destruction.
class ScopedTraceEvent {
 public:
  ScopedTraceEvent(TraceLog& log, std::string_view name, std::string_view arg_name = {},
                   std::string_view arg_value = {});
  ~ScopedTraceEvent();

  ScopedTraceEvent(const ScopedTraceEvent&) = delete;
  ScopedTraceEvent& operator=(const ScopedTraceEvent&) = delete;

 private:
  TraceLog& log_;
  std::string_view name_;
  bool recorded_ = false;
};

}  // namespace base::trace_event
