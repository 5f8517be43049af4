/*
 * Checks how features and their parameters are resolved: from the current feature list if it
 * overrides them, otherwise from their declared defaults. ScopedFeatureList installs a list and
 * puts back the one it found when it is reset or destroyed, so lists have to end in the reverse
 * order of their start. Parameters are stored as text and converted when read, and text that
 * cannot be converted yields the default.
 */
#include "platform/chromium/base/feature_list.hpp"

#include "platform/chromium/base/feature_param.hpp"
#include "platform/chromium/base/scoped_feature_list.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr base::Feature kOnByDefault{"OnByDefault", base::FEATURE_ENABLED_BY_DEFAULT};
constexpr base::Feature kOffByDefault{"OffByDefault", base::FEATURE_DISABLED_BY_DEFAULT};
// Another declaration of the same feature: a feature is its name.
constexpr base::Feature kOffByDefaultAgain{"OffByDefault", base::FEATURE_DISABLED_BY_DEFAULT};

// Both parameters hang on a feature that is off by default, so their values can be seen only after
// a test has enabled it.
constexpr base::FeatureParam<bool> kBoolParam{&kOffByDefault, "flag", true};
constexpr base::FeatureParam<int> kIntParam{&kOffByDefault, "count", 7};

TEST(FeatureListTest, WithoutAListEveryFeatureHasItsDefault) {
  // An assertion and not an expectation, since a list left behind by another test would make the
  // checks below meaningless.
  ASSERT_EQ(base::FeatureList::GetInstance(), nullptr);
  EXPECT_TRUE(base::FeatureList::IsEnabled(kOnByDefault));
  EXPECT_FALSE(base::FeatureList::IsEnabled(kOffByDefault));
  EXPECT_TRUE(kBoolParam.Get());
  EXPECT_EQ(kIntParam.Get(), 7);
}

TEST(FeatureListTest, ScopedListsNestAndPutBackWhatTheyFound) {
  {
    base::test::ScopedFeatureList outer;
    // The first set is enabled and the second disabled, which turns both features to the opposite
    // of their defaults.
    outer.InitWithFeatures({kOffByDefault}, {kOnByDefault});
    EXPECT_TRUE(base::FeatureList::IsEnabled(kOffByDefault));
    EXPECT_TRUE(base::FeatureList::IsEnabled(kOffByDefaultAgain));
    EXPECT_FALSE(base::FeatureList::IsEnabled(kOnByDefault));
    {
      // The inner list keeps the outer's overrides beneath its own.
      base::test::ScopedFeatureList inner;
      inner.InitAndEnableFeature(kOnByDefault);
      EXPECT_TRUE(base::FeatureList::IsEnabled(kOnByDefault));
      EXPECT_TRUE(base::FeatureList::IsEnabled(kOffByDefault));
    }
    // With the inner list gone the outer one applies again, including its override of the feature
    // that the inner list had switched on.
    EXPECT_FALSE(base::FeatureList::IsEnabled(kOnByDefault));
    EXPECT_TRUE(base::FeatureList::IsEnabled(kOffByDefault));
    // Initialising again starts from the list it found, not from its own.
    outer.InitAndDisableFeature(kOffByDefault);
    // The earlier override that disabled this feature was dropped with the first initialisation,
    // so the default holds again.
    EXPECT_TRUE(base::FeatureList::IsEnabled(kOnByDefault));
    EXPECT_FALSE(base::FeatureList::IsEnabled(kOffByDefault));
  }
  EXPECT_EQ(base::FeatureList::GetInstance(), nullptr);
  EXPECT_TRUE(base::FeatureList::IsEnabled(kOnByDefault));
  EXPECT_FALSE(base::FeatureList::IsEnabled(kOffByDefault));
}

TEST(FeatureListTest, ResetPutsBackTheListAtOnce) {
  base::test::ScopedFeatureList features(kOffByDefault);
  EXPECT_TRUE(base::FeatureList::IsEnabled(kOffByDefault));
  features.Reset();
  EXPECT_FALSE(base::FeatureList::IsEnabled(kOffByDefault));
  // A second reset has nothing left to put back and must change nothing.
  features.Reset();
  EXPECT_FALSE(base::FeatureList::IsEnabled(kOffByDefault));
}

// A parameter has a value only while its feature is enabled and carries it
// as text that reads as the parameter's type.
struct ParamCase {
  const char* name;
  // No value means that the feature is never enabled, while an empty map means that it is enabled
  // without parameters. Both lead to the defaults.
  std::optional<base::FieldTrialParams> enabled_with;
  // Disables the feature through a second list laid over the one that enabled it.
  bool disabled_after;
  bool flag;
  int count;
};

void PrintTo(const ParamCase& c, std::ostream* os) { *os << c.name; }

// The defaults true and 7 mark the rows where nothing usable was found. The whole text has to
// convert, so "4x" is not read as 4, and 99999999999 is beyond a 32-bit int. "flags" is a
// different name from "flag" and is not matched. A bad or missing parameter does not affect the
// other one: "NegativeCount" gives -3 and still the default flag.
const ParamCase kParamCases[] = {
    {"FeatureOff", std::nullopt, false, true, 7},
    {"EnabledWithoutParams", base::FieldTrialParams{}, false, true, 7},
    {"EnabledWithBoth", base::FieldTrialParams{{"flag", "false"}, {"count", "42"}}, false, false, 42},
    {"FlagTrue", base::FieldTrialParams{{"flag", "true"}}, false, true, 7},
    {"NegativeCount", base::FieldTrialParams{{"count", "-3"}}, false, true, -3},
    {"TextThatIsNotABoolean", base::FieldTrialParams{{"flag", "no"}}, false, true, 7},
    {"TextThatIsNotAnInteger", base::FieldTrialParams{{"count", "4x"}}, false, true, 7},
    {"IntegerTooLarge", base::FieldTrialParams{{"count", "99999999999"}}, false, true, 7},
    {"EmptyText", base::FieldTrialParams{{"flag", ""}, {"count", ""}}, false, true, 7},
    {"OtherParamsOnly", base::FieldTrialParams{{"flags", "false"}}, false, true, 7},
    {"DisabledAfterwards", base::FieldTrialParams{{"flag", "false"}, {"count", "1"}}, true, true, 7},
};

class FeatureParamTest : public ::testing::TestWithParam<ParamCase> {};

TEST_P(FeatureParamTest, ReadsTheEnabledFeaturesParameterOrItsDefault) {
  const ParamCase& c = GetParam();
  // Both lists are declared outside the conditions so that they last until the values are read.
  // They are destroyed in reverse order, the disabling one first, as nesting requires.
  base::test::ScopedFeatureList enabled;
  if (c.enabled_with) enabled.InitAndEnableFeatureWithParameters(kOffByDefault, *c.enabled_with);
  base::test::ScopedFeatureList disabled;
  if (c.disabled_after) disabled.InitAndDisableFeature(kOffByDefault);

  EXPECT_EQ(kBoolParam.Get(), c.flag);
  EXPECT_EQ(kIntParam.Get(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Params, FeatureParamTest, ::testing::ValuesIn(kParamCases), test_support::CaseName());

TEST(FeatureParamTest, ParamsOfAnotherFeatureAreNotSeen) {
  base::test::ScopedFeatureList features;
  // Both features are enabled, but only the other one carries values under these names, so a
  // lookup by parameter name alone would return false and 1.
  features.InitWithFeaturesAndParameters({{kOnByDefault, {{"flag", "false"}, {"count", "1"}}}, {kOffByDefault, {}}},
                                         {});
  EXPECT_TRUE(kBoolParam.Get());
  EXPECT_EQ(kIntParam.Get(), 7);
  // This lookup returns the stored text unconverted, and an empty string when the feature has no
  // such parameter.
  EXPECT_EQ(base::GetFieldTrialParamValueByFeature(kOnByDefault, "count"), "1");
  EXPECT_EQ(base::GetFieldTrialParamValueByFeature(kOffByDefault, "count"), "");
}

}  // namespace
