#pragma once

#include "platform/chromium/base/feature_list.hpp"

#include <string>

namespace base {
namespace internal {

// Each reads the parameter's text into `value` and says whether it could.
bool ParseFeatureParam(const std::string& text, bool* value);
bool ParseFeatureParam(const std::string& text, int* value);

}  // namespace internal

// One parameter of a feature, with the value it has when the feature is not
// enabled, does not carry the parameter or carries text that does not read
// as a T. Declared beside its feature, as
//   inline constexpr base::FeatureParam<bool> kName{&kFeature, "name", true};
template <typename T>
struct FeatureParam {
  const Feature* const feature;
  const char* const name;
  const T default_value;

  T Get() const {
    const std::string text = GetFieldTrialParamValueByFeature(*feature, name);
    T value{};
    return !text.empty() && internal::ParseFeatureParam(text, &value) ? value : default_value;
  }
};

}  // namespace base
