#include "login_browser/first_run/tovanu_first_run_tab.hpp"
#include "login_browser/navigation/tovanu_chrome_url_allow_list.hpp"
#include "platform/chromium/url/gurl.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using test_support::ChildProcess;

constexpr std::chrono::seconds kTimeout{20};

constexpr const char* kTab = "chrome://new-tab-page-third-party/";
constexpr const char* kNewTab = "chrome://newtab/";

struct StartCase {
  const char* name;
  std::vector<std::string> args = {};
  // Whether the browser already ran once with this user-data folder.
  bool started_before = false;
  // False: no "user-data-dir" and no HOME, so the folder cannot be found.
  bool user_data_dir = true;
  // The "Initial Preferences" file, if any.
  const char* initial_preferences = nullptr;
  // The probe's lines: what was queued, then what each tab shows.
  Lines expected = {};
  // Whether this start is a first run, after which the platform writes the
  // "First Run" file.
  bool first_run = true;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

std::string Queued(const std::string& url) { return "queued " + url; }
std::string Shows(const std::string& url) { return "tab " + url + " shows " + url; }

constexpr const char* kTwoTabs = R"({"first_run_tabs": ["https://a.example/", "https://b.example/x"]})";

// clang-format off
const StartCase kStartCases[] = {
    {.name = "FirstStart",
     .expected = {Queued(kTab), Shows(kTab)}},
    {.name = "FirstStartWithInitialPreferencesTabs", .initial_preferences = kTwoTabs,
     .expected = {Queued(kTab), Queued("https://a.example/"), Queued("https://b.example/x"),
                  Shows(kTab), Shows("https://a.example/"), Shows("https://b.example/x")}},
    {.name = "NextStart", .started_before = true, .initial_preferences = kTwoTabs,
     .expected = {Shows(kNewTab)}, .first_run = false},
    {.name = "NoFirstRun", .args = {"--no-first-run"}, .initial_preferences = kTwoTabs,
     .expected = {Shows(kNewTab)}, .first_run = false},
    {.name = "ForceFirstRunWithoutTheFile", .args = {"--force-first-run"},
     .expected = {Queued(kTab), Shows(kTab)}},
    {.name = "ForceFirstRunWithTheFile", .args = {"--force-first-run"}, .started_before = true,
     .expected = {Queued(kTab), Shows(kTab)}},
    {.name = "ForceFirstRunBeatsNoFirstRun", .args = {"--force-first-run", "--no-first-run"},
     .expected = {Queued(kTab), Shows(kTab)}},
    {.name = "AppQueuesNothing", .args = {"--app=https://mail.example/"}, .initial_preferences = kTwoTabs,
     .expected = {Shows("https://mail.example/")}},
    {.name = "AppIdQueuesNothing", .args = {"--app-id=abcdefghijklmnop"}, .initial_preferences = kTwoTabs,
     .expected = {Shows(kNewTab)}},
    {.name = "URLOnTheCommandLineOpensInstead", .args = {"https://c.example/"}, .initial_preferences = kTwoTabs,
     .expected = {Queued(kTab), Queued("https://a.example/"), Queued("https://b.example/x"),
                  Shows("https://c.example/")}},
    {.name = "NoUserDataFolder", .user_data_dir = false,
     .expected = {Shows(kNewTab)}, .first_run = false},
    {.name = "NoUserDataFolderButForced", .args = {"--force-first-run"}, .user_data_dir = false,
     .expected = {Queued(kTab), Shows(kTab)}},
    {.name = "InvalidInitialPreferencesEntrySkipped",
     .initial_preferences = R"({"first_run_tabs": ["not a url", "https://a.example/", 7, "http://"]})",
     .expected = {Queued(kTab), Queued("https://a.example/"), Shows(kTab), Shows("https://a.example/")}},
    // The platform maps these entries when it opens the window; the
    // first-run tab stays as it is, and first.
    {.name = "PlatformMappingLeavesTheTabFirst",
     .initial_preferences = R"({"first_run_tabs": ["http://new_tab_page/", "chrome://welcome/"]})",
     .expected = {Queued(kTab), Queued("http://new_tab_page/"), Queued("chrome://welcome/"),
                  Shows(kTab), Shows(kNewTab)}},
    // A blocked page named by the initial preferences opens as a tab whose
    // navigation is dropped: the tab keeps its empty document.
    {.name = "BlockedInitialPreferencesTabStaysEmpty",
     .initial_preferences = R"({"first_run_tabs": ["chrome://settings/"]})",
     .expected = {Queued(kTab), Queued("chrome://settings/"),
                  Shows(kTab), "tab chrome://settings/ shows about:blank"}},
};
// clang-format on

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class FirstRunTabTest : public testing::TestWithParam<StartCase> {
 protected:
  std::filesystem::path UserData() const { return folder_.path() / "user data"; }

  ChildProcess::Finished Start(const std::vector<std::string>& row_args, bool user_data_dir) const {
    std::vector<std::string> args = {FIRST_RUN_START_PROBE};
    if (user_data_dir) args.push_back("--user-data-dir=" + UserData().string());
    args.insert(args.end(), row_args.begin(), row_args.end());
    // HOME points into the test's folder, so a real profile is never used;
    // without a user-data folder it is not set at all.
    ChildProcess::Options options;
    options.clearEnvironment = true;
    if (user_data_dir) options.environment.emplace_back("HOME", (folder_.path() / "home").string());
    return ChildProcess::run(FIRST_RUN_START_PROBE, args, options, kTimeout);
  }

  test_support::ScopedTempDir folder_;
};

TEST_P(FirstRunTabTest, FirstWindowOfAFreshProcess) {
  const StartCase& c = GetParam();
  std::filesystem::create_directories(UserData());
  if (c.initial_preferences != nullptr) std::ofstream(UserData() / "Initial Preferences") << c.initial_preferences;
  if (c.started_before) {
    ASSERT_EQ(Start({}, c.user_data_dir).status, 0);
    ASSERT_TRUE(std::filesystem::exists(UserData() / "First Run"));
  }

  const ChildProcess::Finished result = Start(c.args, c.user_data_dir);

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(SplitLines(result.out), c.expected);
  if (c.user_data_dir) {
    EXPECT_EQ(std::filesystem::exists(UserData() / "First Run"), c.first_run || c.started_before);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstRunTabTest, testing::ValuesIn(kStartCases), test_support::CaseName());

TEST(FirstRunTabURLTest, IsTheFixedAllowedPage) {
  const GURL tab(kTovanuFirstRunTabURL);
  EXPECT_EQ(kTovanuFirstRunTabURL.size(), 34U);
  EXPECT_TRUE(tab.is_valid());
  EXPECT_EQ(tab.spec(), kTovanuFirstRunTabURL);
  EXPECT_FALSE(IsTovanuBlockedChromeURL(tab));
}

}  // namespace
