#pragma once

#include "platform/chromium/base/feature_list.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace base::test {

using FeatureRef = std::reference_wrapper<const Feature>;

struct FeatureRefAndParams {
  FeatureRef feature;
  FieldTrialParams params;
};

// Sets feature states for a test: while it lives, the process's list is
// the list it found (if any) with its own overrides on top; when it goes,
// or is initialised again, the list it found comes back.
class ScopedFeatureList {
 public:
  ScopedFeatureList();
  explicit ScopedFeatureList(const Feature& enable_feature);
  ~ScopedFeatureList();
  ScopedFeatureList(const ScopedFeatureList&) = delete;
  ScopedFeatureList& operator=(const ScopedFeatureList&) = delete;

  void InitWithFeatures(const std::vector<FeatureRef>& enabled_features,
                        const std::vector<FeatureRef>& disabled_features);
  void InitWithFeaturesAndParameters(const std::vector<FeatureRefAndParams>& enabled_features,
                                     const std::vector<FeatureRef>& disabled_features);
  void InitAndEnableFeature(const Feature& feature);
  void InitAndDisableFeature(const Feature& feature);
  void InitAndEnableFeatureWithParameters(const Feature& feature, const FieldTrialParams& params);

  // Puts back the list it found.
  void Reset();

 private:
  bool active_ = false;
  std::unique_ptr<FeatureList> original_;
};

}  // namespace base::test
