/*
 * Checks two tab search answers kept outside the tests themselves. The toolbar answer is cached on
 * first use, so a feature change shows only after a reset; the trailing answer is true until a
 * test value replaces it, and std::nullopt removes that value.
 */
#include "platform/chromium/tabs/tab_search_feature.hpp"

#include "platform/chromium/base/scoped_feature_list.hpp"
#include "tests/support/chromium/scoped_tab_search_state.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TabSearchFeatureTest, TheToolbarAnswerIsWorkedOutOnceAndKeptUntilReset) {
  test_support::ScopedTabSearchState state("us");
  EXPECT_TRUE(features::HasTabSearchToolbarButton());
  {
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(features::kLaunchedTabSearchToolbarButton);
    // The feature is already off here, but the cached answer still stands.
    EXPECT_TRUE(features::HasTabSearchToolbarButton());
    features::ResetHasTabSearchToolbarButtonForTesting();
    EXPECT_FALSE(features::HasTabSearchToolbarButton());
  }
  // Cached while the feature was disabled, so it outlives that scope until the next reset.
  EXPECT_FALSE(features::HasTabSearchToolbarButton());
  features::ResetHasTabSearchToolbarButtonForTesting();
  EXPECT_TRUE(features::HasTabSearchToolbarButton());
}

TEST(TabSearchFeatureTest, TheTrailingAnswerIsAlwaysTrueUnlessATestGivesAnother) {
  test_support::ScopedTabSearchState state;
  EXPECT_TRUE(tabs::GetTabSearchTrailingTabstrip(nullptr));
  tabs::SetTabSearchTrailingTabstripForTesting(false);
  EXPECT_FALSE(tabs::GetTabSearchTrailingTabstrip(nullptr));
  tabs::SetTabSearchTrailingTabstripForTesting(std::nullopt);
  EXPECT_TRUE(tabs::GetTabSearchTrailingTabstrip(nullptr));
}

}  // namespace
