/*
 * Checks how the list of first-run tabs is read from initial preferences, given as JSON text or as
 * a file. Unusable input gives an empty list instead of an error, and single entries of the wrong
 * type are left out. Texts run through a table, and the file route has its own test.
 */
#include "platform/chromium/startup/initial_preferences.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The parser keeps invalid URLs, so the text is read in the form that allows them.
Strings Specs(const std::vector<GURL>& urls) {
  Strings specs;
  for (const GURL& url : urls) specs.push_back(url.possibly_invalid_spec());
  return specs;
}

struct PreferencesCase {
  const char* name;
  const char* json;
  Strings expected;
};

void PrintTo(const PreferencesCase& row, std::ostream* out) { *out << row.name; }

const PreferencesCase kPreferencesCases[] = {
    {"TabsInOrder",
     R"({"first_run_tabs": ["https://a.example/", "HTTPS://B.example"]})",
     {"https://a.example/", "https://b.example/"}},
    {"InvalidURLsKeptForTheCreatorToSkip",
     R"({"first_run_tabs": ["not a url", "https://a.example/"]})",
     {"not a url", "https://a.example/"}},
    {"EntriesThatAreNotStringsLeftOut",
     R"({"first_run_tabs": [7, null, {"u": 1}, "https://a.example/"]})",
     {"https://a.example/"}},
    {"OtherKeysIgnored", R"({"homepage": "https://h.example/", "first_run_tabs": []})", {}},
    {"NoTabsKey", R"({"homepage": "https://h.example/"})", {}},
    {"TabsNotAList", R"({"first_run_tabs": "https://a.example/"})", {}},
    {"NotAnObject", R"(["https://a.example/"])", {}},
    {"NotJSON", R"({"first_run_tabs": ["https://a.example/")", {}},
};

class InitialPreferencesTest : public testing::TestWithParam<PreferencesCase> {};

TEST_P(InitialPreferencesTest, ReadsFirstRunTabs) {
  const PreferencesCase& c = GetParam();
  EXPECT_EQ(Specs(installer::InitialPreferences::FromJSON(c.json).GetFirstRunTabs()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, InitialPreferencesTest, testing::ValuesIn(kPreferencesCases), test_support::CaseName());

TEST(InitialPreferencesFileTest, ReadsTheFileAndTreatsAMissingOneAsNone) {
  test_support::ScopedTempDir folder;
  const auto path = folder.path() / installer::kInitialPreferencesFileName;
  EXPECT_TRUE(installer::InitialPreferences::FromFile(path).GetFirstRunTabs().empty());

  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // FromFile reads the same path again.
  std::ofstream(path) << R"({"first_run_tabs": ["https://a.example/"]})";
  EXPECT_EQ(Specs(installer::InitialPreferences::FromFile(path).GetFirstRunTabs()), Strings{"https://a.example/"});
}

}  // namespace
