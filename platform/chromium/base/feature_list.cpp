/*
 * Answers whether a feature is on by looking its name up in the one process-wide list and falling
 * back to the feature's default state. GetInstance reads and SetInstance swaps the same static
 * pointer, which starts out null. Parameter text is reached through GetParams, which asks
 * IsEnabled first, so a feature that is off yields empty text.
 */
#include "platform/chromium/base/feature_list.hpp"

#include <utility>

namespace base {
namespace {

std::unique_ptr<FeatureList>& Instance() {
  static std::unique_ptr<FeatureList> instance;
  return instance;
}

}  // namespace

void FeatureList::RegisterOverride(std::string_view feature_name, OverrideState state, FieldTrialParams params) {
  // Keeps the rule that a disabling override holds no parameters, whatever the caller passed.
  if (state != OVERRIDE_ENABLE_FEATURE) params.clear();
  overrides_.insert_or_assign(std::string(feature_name), Override{state, std::move(params)});
}

bool FeatureList::IsEnabled(const Feature& feature) {
  const FeatureList* list = GetInstance();
  const Override* found = list ? list->FindOverride(feature) : nullptr;
  if (found == nullptr) return feature.default_state == FEATURE_ENABLED_BY_DEFAULT;
  return found->state == OVERRIDE_ENABLE_FEATURE;
}

const FieldTrialParams* FeatureList::GetParams(const Feature& feature) {
  if (!IsEnabled(feature)) return nullptr;
  const FeatureList* list = GetInstance();
  const Override* found = list ? list->FindOverride(feature) : nullptr;
  // A feature that is on by default and has no override passes the check above, yet has no
  // parameters to give.
  if (found == nullptr || found->params.empty()) return nullptr;
  // Points into the list's own map, so it must not be used after that list is destroyed.
  return &found->params;
}

FeatureList* FeatureList::GetInstance() { return Instance().get(); }

// Ownership of the previous list passes to the caller; dropping the result destroys it.
std::unique_ptr<FeatureList> FeatureList::SetInstance(std::unique_ptr<FeatureList> list) {
  return std::exchange(Instance(), std::move(list));
}

std::unique_ptr<FeatureList> FeatureList::Clone() const {
  auto copy = std::make_unique<FeatureList>();
  copy->overrides_ = overrides_;
  return copy;
}

const FeatureList::Override* FeatureList::FindOverride(const Feature& feature) const {
  const auto found = overrides_.find(std::string_view(feature.name));
  return found == overrides_.end() ? nullptr : &found->second;
}

std::string GetFieldTrialParamValueByFeature(const Feature& feature, const std::string& param_name) {
  const FieldTrialParams* params = FeatureList::GetParams(feature);
  if (params == nullptr) return {};
  const auto found = params->find(param_name);
  return found == params->end() ? std::string() : found->second;
}

}  // namespace base
