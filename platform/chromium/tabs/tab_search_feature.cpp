/*
 * Answers where tab search stands, from two process-wide optionals that are filled on first use
 * and then kept. A later change of country or feature state therefore has no effect until the
 * toolbar answer is reset.
 */
#include "platform/chromium/tabs/tab_search_feature.hpp"

#include "platform/chromium/variations/variations_service.hpp"

#include <optional>

namespace {

// Returns a reference so that the getter and the reset work on the same stored value.
std::optional<bool>& HasTabSearchToolbarButtonAnswer() {
  static std::optional<bool> answer;
  return answer;
}

std::optional<bool>& TabSearchTrailingTabstripAnswer() {
  static std::optional<bool> answer;
  return answer;
}

bool ComputeHasTabSearchToolbarButton() {
  // Failing this test does not settle the answer: a "us" process with the launch feature off can
  // still get true from the combo button below.
  if (variations::VariationsService::Get()->GetLatestCountry() == "us" &&
      base::FeatureList::IsEnabled(features::kLaunchedTabSearchToolbarButton)) {
    return true;
  }
  // The parameter defaults to true, so it is read only once its feature is known to be on.
  if (!base::FeatureList::IsEnabled(features::kTabstripComboButton)) return false;
  return features::kTabstripComboButtonHasTabSearchToolbarButton.Get();
}

}  // namespace

namespace features {

bool HasTabSearchToolbarButton() {
  std::optional<bool>& answer = HasTabSearchToolbarButtonAnswer();
  if (!answer) answer = ComputeHasTabSearchToolbarButton();
  return *answer;
}

void ResetHasTabSearchToolbarButtonForTesting() { HasTabSearchToolbarButtonAnswer().reset(); }

}  // namespace features

namespace tabs {

// The profile is ignored, so all profiles share one answer.
bool GetTabSearchTrailingTabstrip(const Profile*) {
  std::optional<bool>& answer = TabSearchTrailingTabstripAnswer();
  // Fills only an empty answer, so a false set by a test stays until that test passes no value.
  if (!answer) answer = true;
  return *answer;
}

void SetTabSearchTrailingTabstripForTesting(std::optional<bool> trailing) {
  TabSearchTrailingTabstripAnswer() = trailing;
}

}  // namespace tabs
