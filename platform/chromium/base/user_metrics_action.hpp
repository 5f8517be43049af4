#pragma once

namespace base {

// The name of something the user did, as the metrics know it.
struct UserMetricsAction {
  explicit constexpr UserMetricsAction(const char* action) : str_(action) {}
  const char* str_;
};

}  // namespace base
