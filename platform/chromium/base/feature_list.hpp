#pragma once

#include "platform/chromium/base/field_trial_params.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace base {

enum FeatureState {
  FEATURE_DISABLED_BY_DEFAULT,
  FEATURE_ENABLED_BY_DEFAULT,
};

// A piece of the browser that can be switched on or off for the whole
// process. Declared where it is used, as
//   inline constexpr base::Feature kName{"Name", base::FEATURE_..._BY_DEFAULT};
// Two features are the same feature when they have the same name.
struct Feature {
  const char* const name;
  const FeatureState default_state;
};

// The process's feature states: each feature has its default state unless
// the list overrides it; an enabled feature may carry parameters. The
// process has no list until one is set, and then every feature has its
// default state. This is a UI thread class.
class FeatureList {
 public:
  enum OverrideState {
    OVERRIDE_DISABLE_FEATURE,
    OVERRIDE_ENABLE_FEATURE,
  };

  FeatureList() = default;

  // Overrides the feature's state; parameters come with an enabled feature
  // only. A later override of the same feature replaces the earlier one.
  void RegisterOverride(std::string_view feature_name, OverrideState state, FieldTrialParams params = {});

  static bool IsEnabled(const Feature& feature);

  // The parameters of an enabled feature, or null when the feature is not
  // enabled or carries none.
  static const FieldTrialParams* GetParams(const Feature& feature);

  // The process's list, or null.
  static FeatureList* GetInstance();
  // Makes `list` the process's list and gives back the one it replaces.
  static std::unique_ptr<FeatureList> SetInstance(std::unique_ptr<FeatureList> list);

  // A copy of this list's overrides, for a list that adds to them.
  std::unique_ptr<FeatureList> Clone() const;

 private:
  struct Override {
    OverrideState state;
    FieldTrialParams params;
  };

  const Override* FindOverride(const Feature& feature) const;

  std::map<std::string, Override, std::less<>> overrides_;
};

}  // namespace base
