/*
 * Swaps the process's feature list for one with a test's overrides and later puts the former list
 * back. The Init forms all end in InitWithFeaturesAndParameters, which resets, clones the current
 * list, adds the overrides and installs the result, while `original_` owns the displaced list.
 * Nested instances must end in reverse order, since Reset installs whatever its own instance
 * found.
 */
#include "platform/chromium/base/scoped_feature_list.hpp"

#include <utility>

namespace base::test {

ScopedFeatureList::ScopedFeatureList() = default;

ScopedFeatureList::ScopedFeatureList(const Feature& enable_feature) { InitAndEnableFeature(enable_feature); }

ScopedFeatureList::~ScopedFeatureList() { Reset(); }

void ScopedFeatureList::InitWithFeatures(const std::vector<FeatureRef>& enabled_features,
                                         const std::vector<FeatureRef>& disabled_features) {
  std::vector<FeatureRefAndParams> enabled;
  for (const FeatureRef& feature : enabled_features) enabled.push_back({feature, {}});
  InitWithFeaturesAndParameters(enabled, disabled_features);
}

void ScopedFeatureList::InitWithFeaturesAndParameters(const std::vector<FeatureRefAndParams>& enabled_features,
                                                      const std::vector<FeatureRef>& disabled_features) {
  // Must come before the current list is read: otherwise a second Init would clone this object's
  // own overrides and lose the list it first found.
  Reset();
  const FeatureList* current = FeatureList::GetInstance();
  std::unique_ptr<FeatureList> list = current ? current->Clone() : std::make_unique<FeatureList>();
  for (const FeatureRefAndParams& entry : enabled_features) {
    list->RegisterOverride(entry.feature.get().name, FeatureList::OVERRIDE_ENABLE_FEATURE, entry.params);
  }
  // Disabled features go in last, so a feature named in both lists ends up disabled.
  for (const FeatureRef& feature : disabled_features) {
    list->RegisterOverride(feature.get().name, FeatureList::OVERRIDE_DISABLE_FEATURE);
  }
  original_ = FeatureList::SetInstance(std::move(list));
  active_ = true;
}

void ScopedFeatureList::InitAndEnableFeature(const Feature& feature) { InitWithFeatures({feature}, {}); }

void ScopedFeatureList::InitAndDisableFeature(const Feature& feature) { InitWithFeatures({}, {feature}); }

void ScopedFeatureList::InitAndEnableFeatureWithParameters(const Feature& feature, const FieldTrialParams& params) {
  InitWithFeaturesAndParameters({{feature, params}}, {});
}

void ScopedFeatureList::Reset() {
  // `original_` is null when the process had no list, so `active_`, not the pointer, tells whether
  // there is something to put back.
  if (!active_) return;
  active_ = false;
  FeatureList::SetInstance(std::move(original_));
}

}  // namespace base::test
