/*
 * Appends samples to one vector per name; lookups compare the string_view directly, and a string
 * key is built only for a name's first sample.
 */
#include "platform/chromium/base/histogram_recorder.hpp"

namespace base {

void HistogramRecorder::Add(std::string_view name, int sample) {
  auto it = samples_.find(name);
  if (it == samples_.end()) it = samples_.emplace(std::string(name), std::vector<int>()).first;
  it->second.push_back(sample);
}

std::vector<int> HistogramRecorder::GetSamples(std::string_view name) const {
  const auto it = samples_.find(name);
  return it == samples_.end() ? std::vector<int>() : it->second;
}

}  // namespace base
