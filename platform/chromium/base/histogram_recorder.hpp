#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The samples recorded under each histogram name, in the order they came.
class HistogramRecorder {
 public:
  void Add(std::string_view name, int sample);
  // The samples of `name`; empty when none was recorded.
  std::vector<int> GetSamples(std::string_view name) const;

 private:
  std::map<std::string, std::vector<int>, std::less<>> samples_;
};

}  // namespace base
