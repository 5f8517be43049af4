/*
 * Checks how a launch is recognised as the first run and where the user-data folder is found. The
 * first answer depends on a sentinel file in that folder and on two switches, and it is cached for
 * the process, so each simulated start sets the command line and clears the cache. The folder is
 * looked up from a switch and then from two environment variables. Both parts use tables of cases,
 * with separate tests for caching, for creating the sentinel and for a relative switch.
 */
#include "platform/chromium/startup/first_run.hpp"
#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/chrome_paths.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/scoped_environment.hpp"
#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test_support::ScopedEnvironment;
using test_support::ScopedTempDir;
using Strings = std::vector<std::string>;

class FirstRunTest : public testing::Test {
 protected:
  void SetUp() override {
    // No user-data folder unless a test names one.
    environment_.Set("HOME", std::nullopt);
    environment_.Set("XDG_CONFIG_HOME", std::nullopt);
    first_run::ResetCachedStateForTesting();
  }
  void TearDown() override { first_run::ResetCachedStateForTesting(); }

  // With with_user_data_dir false no folder is known at all, because SetUp has unset both
  // environment variables that could supply one.
  void StartProcess(Strings switches, bool with_user_data_dir = true) {
    Strings argv = {"browser"};
    if (with_user_data_dir) argv.push_back("--user-data-dir=" + user_data_.path().string());
    argv.insert(argv.end(), switches.begin(), switches.end());
    base::CommandLine::Init(argv);
    first_run::ResetCachedStateForTesting();
  }

  std::filesystem::path Sentinel() const { return user_data_.path() / first_run::kSentinelFile; }
  // The file gets a newline here, whereas CreateSentinel writes an empty one. Only its existence
  // counts for the first-run answer.
  void WriteSentinel() const { std::ofstream(Sentinel()).put('\n'); }

  ScopedEnvironment environment_;
  ScopedTempDir user_data_;
};

struct FirstRunCase {
  const char* name;
  Strings switches;
  bool sentinel_present;
  bool user_data_dir_known;
  bool expected;
};

void PrintTo(const FirstRunCase& row, std::ostream* out) { *out << row.name; }

// Forcing wins over everything else: it gives true with the sentinel present, together with
// --no-first-run, and even without a folder. Without it, a first run needs a known folder, no
// sentinel and no --no-first-run. An unknown folder counts as already used, since no sentinel
// could be written there and every start would look like the first.
const FirstRunCase kFirstRunCases[] = {
    {.name = "EmptyFolder", .switches = {}, .sentinel_present = false, .user_data_dir_known = true, .expected = true},
    {.name = "SentinelPresent",
     .switches = {},
     .sentinel_present = true,
     .user_data_dir_known = true,
     .expected = false},
    {.name = "NoFirstRun",
     .switches = {"--no-first-run"},
     .sentinel_present = false,
     .user_data_dir_known = true,
     .expected = false},
    {.name = "ForceWithSentinel",
     .switches = {"--force-first-run"},
     .sentinel_present = true,
     .user_data_dir_known = true,
     .expected = true},
    {.name = "ForceAndNoFirstRun",
     .switches = {"--force-first-run", "--no-first-run"},
     .sentinel_present = true,
     .user_data_dir_known = true,
     .expected = true},
    {.name = "NoFolderCountsAsSentinel",
     .switches = {},
     .sentinel_present = false,
     .user_data_dir_known = false,
     .expected = false},
    {.name = "NoFolderButForced",
     .switches = {"--force-first-run"},
     .sentinel_present = false,
     .user_data_dir_known = false,
     .expected = true},
};

class FirstRunCaseTest : public FirstRunTest, public testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunCaseTest, AnswersFromSentinelAndSwitches) {
  const FirstRunCase& c = GetParam();
  // Written before the answer is first asked for, because that answer is then kept.
  if (c.sentinel_present) WriteSentinel();
  StartProcess(c.switches, c.user_data_dir_known);
  EXPECT_EQ(first_run::IsFirstRunLaunch(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstRunCaseTest, testing::ValuesIn(kFirstRunCases), test_support::CaseName());

TEST_F(FirstRunTest, AnswerIsKeptForTheProcess) {
  StartProcess({});
  EXPECT_TRUE(first_run::IsFirstRunLaunch());
  ASSERT_TRUE(first_run::CreateSentinel());
  // The sentinel now exists, but the answer stays true for the rest of this process, so code that
  // asks later in the same start agrees with code that asked earlier. Only the reset lets the file
  // be looked at again.
  EXPECT_TRUE(first_run::IsFirstRunLaunch());

  first_run::ResetCachedStateForTesting();
  EXPECT_FALSE(first_run::IsFirstRunLaunch());
}

TEST_F(FirstRunTest, CreateSentinelWritesAnEmptyFileAndMakesTheFolder) {
  // Neither level of this path exists, so CreateSentinel has to make both folders before it can
  // write the file.
  const std::filesystem::path nested = user_data_.path() / "not" / "yet";
  base::CommandLine::Init({"browser", "--user-data-dir=" + nested.string()});
  ASSERT_TRUE(first_run::CreateSentinel());
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / "First Run"));
  EXPECT_EQ(std::filesystem::file_size(nested / "First Run"), 0U);
}

TEST_F(FirstRunTest, CreateSentinelWithoutAFolderFails) {
  StartProcess({}, /*with_user_data_dir=*/false);
  EXPECT_FALSE(first_run::CreateSentinel());
}

// A null pointer means that the source is absent, which differs from an empty string: the empty
// switch is passed on the command line and must be ignored.
struct UserDataCase {
  const char* name;
  const char* switch_value;  // null: no switch
  const char* xdg_config_home;
  const char* home;
  std::optional<std::string> expected;
};

void PrintTo(const UserDataCase& row, std::ostream* out) { *out << row.name; }

// The order is the switch, then XDG_CONFIG_HOME, then .config under HOME. The switch value is used
// as it is, while the other two get the application's folder appended. Relative values in the
// environment are skipped, so "xdg" falls through to HOME, and a relative HOME leaves nothing.
const UserDataCase kUserDataCases[] = {
    {"SwitchComesFirst", "/given", "/xdg", "/home/u", "/given"},
    {"XdgConfigHome", nullptr, "/xdg", "/home/u", "/xdg/Tovanu Login"},
    {"HomeConfig", nullptr, nullptr, "/home/u", "/home/u/.config/Tovanu Login"},
    {"RelativeXdgIgnored", nullptr, "xdg", "/home/u", "/home/u/.config/Tovanu Login"},
    {"EmptySwitchIgnored", "", nullptr, "/home/u", "/home/u/.config/Tovanu Login"},
    {"NothingKnown", nullptr, nullptr, nullptr, std::nullopt},
    {"RelativeHomeIgnored", nullptr, nullptr, "home", std::nullopt},
};

class UserDataDirectoryTest : public testing::TestWithParam<UserDataCase> {};

TEST_P(UserDataDirectoryTest, FindsTheFolder) {
  const UserDataCase& c = GetParam();
  ScopedEnvironment environment;
  // The null check comes first because a std::string must not be built from a null pointer.
  environment.Set("XDG_CONFIG_HOME", c.xdg_config_home ? std::optional<std::string>(c.xdg_config_home) : std::nullopt);
  environment.Set("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
  Strings argv = {"browser"};
  if (c.switch_value) argv.push_back(std::string("--user-data-dir=") + c.switch_value);

  const std::optional<std::filesystem::path> found = chrome::GetUserDataDirectory(base::CommandLine(argv));
  // The path is turned into text so that a missing folder and a found one can both be compared
  // with the row's optional string.
  EXPECT_EQ(found ? std::optional<std::string>(found->string()) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, UserDataDirectoryTest, testing::ValuesIn(kUserDataCases), test_support::CaseName());

// Unlike the environment variables, a relative switch is accepted and resolved against the current
// directory.
TEST(UserDataDirectoryTest, RelativeSwitchIsMadeAbsolute) {
  const auto found = chrome::GetUserDataDirectory(base::CommandLine({"browser", "--user-data-dir=profile"}));
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, std::filesystem::current_path() / "profile");
}

}  // namespace
