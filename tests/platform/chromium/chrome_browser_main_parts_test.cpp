/*
 * Simulates browser starts against a temporary profile directory and checks which tabs open. Each
 * start sets the command line and clears the cached first-run state, then runs PreCreateThreads,
 * which queues tabs, and in some tests PreMainMessageLoopRun, which opens them. The sentinel file
 * in the profile carries the fact of an earlier run from one start to the next.
 */
#include "platform/chromium/chrome_browser_main_parts.hpp"
#include "platform/chromium/command_line.hpp"
#include "platform/chromium/first_run.hpp"
#include "platform/chromium/initial_preferences.hpp"

#include "tests/platform/chromium/support/scoped_environment.hpp"
#include "tests/platform/chromium/support/scoped_temp_dir.hpp"
#include "tests/platform/chromium/support/test_browser_client.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The platform's start-up without the browser build's changes.
class MainPartsTest : public testing::Test {
 protected:
  void SetUp() override {
    environment_.Set("HOME", std::nullopt);
    environment_.Set("XDG_CONFIG_HOME", std::nullopt);
    // Three entries, of which "bad" is not a valid URL. The temporary stream closes at the end of
    // the statement, so the text is on disk before a test starts.
    std::ofstream(user_data_.path() / installer::kInitialPreferencesFileName)
        << R"({"first_run_tabs": ["https://a.example/", "bad", "https://b.example/"]})";
  }
  void TearDown() override { first_run::ResetCachedStateForTesting(); }

  void StartProcess() {
    base::CommandLine::Init({"browser", "--user-data-dir=" + user_data_.path().string()});
    // Without this reset a second start in the same test could reuse the first one's cached
    // answer.
    first_run::ResetCachedStateForTesting();
  }

  Strings QueuedTabs(const ChromeBrowserMainParts& parts) const {
    Strings specs;
    for (const GURL& url : parts.browser_creator()->first_run_tabs()) specs.push_back(url.spec());
    return specs;
  }

  Strings Documents(const ChromeBrowserMainParts& parts) const {
    Strings specs;
    for (const auto& tab : parts.first_window_tabs()) specs.push_back(tab->primary_main_frame().current_url().spec());
    return specs;
  }

  bool SentinelPresent() const { return std::filesystem::exists(user_data_.path() / first_run::kSentinelFile); }

  chromium_test::ScopedEnvironment environment_;
  chromium_test::ScopedTempDir user_data_;
  chromium_test::TestBrowserClient client_;
};

TEST_F(MainPartsTest, FirstRunOpensInitialPreferencesTabsThenWritesTheSentinel) {
  StartProcess();
  ChromeBrowserMainParts parts(client_);
  parts.PreCreateThreads();
  EXPECT_EQ(QueuedTabs(parts), (Strings{"https://a.example/", "https://b.example/"}));
  EXPECT_FALSE(SentinelPresent());

  parts.PreMainMessageLoopRun();
  EXPECT_EQ(Documents(parts), (Strings{"https://a.example/", "https://b.example/"}));
  EXPECT_EQ(client_.calls(), 2);
  EXPECT_TRUE(SentinelPresent());
}

TEST_F(MainPartsTest, NextStartQueuesNothingAndOpensTheNewTabPage) {
  StartProcess();
  {
    ChromeBrowserMainParts first(client_);
    first.PreCreateThreads();
    first.PreMainMessageLoopRun();
  }
  // The sentinel written by the first start is still on disk, so the same preferences file now
  // adds no tabs.
  StartProcess();
  ChromeBrowserMainParts next(client_);
  next.PreCreateThreads();
  EXPECT_TRUE(QueuedTabs(next).empty());
  next.PreMainMessageLoopRun();
  EXPECT_EQ(Documents(next), Strings{"chrome://newtab/"});
}

// The step gets the initial preferences' tabs only on a first run.
TEST_F(MainPartsTest, StepSeesInitialPreferencesOnFirstRunOnly) {
  // A static local can be used in the lambda without a capture. It outlives the test body, hence
  // the clear().
  static std::vector<size_t> seen;
  seen.clear();
  auto step = [](const base::CommandLine&, const std::vector<GURL>& tabs, StartupBrowserCreator&) {
    seen.push_back(tabs.size());
  };
  std::ofstream(user_data_.path() / first_run::kSentinelFile).close();
  StartProcess();
  ChromeBrowserMainParts next(client_, step);
  next.PreCreateThreads();

  // The sentinel is still there, so the switch alone makes this start a first run.
  base::CommandLine::Init({"browser", "--user-data-dir=" + user_data_.path().string(), "--force-first-run"});
  first_run::ResetCachedStateForTesting();
  ChromeBrowserMainParts forced(client_, step);
  forced.PreCreateThreads();

  // 0 is from the start that found the sentinel, 3 from the forced one: the step is handed "bad"
  // too, although a first run queues only the two valid URLs.
  EXPECT_EQ(seen, (std::vector<size_t>{0, 3}));
}

}  // namespace
