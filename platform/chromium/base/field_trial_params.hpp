#pragma once

#include <map>
#include <string>

namespace base {

struct Feature;

// The parameters an enabled feature carries, by name, as text.
using FieldTrialParams = std::map<std::string, std::string>;

// The named parameter's text, or empty when the feature is not enabled or
// does not carry it.
std::string GetFieldTrialParamValueByFeature(const Feature& feature, const std::string& param_name);

}  // namespace base
