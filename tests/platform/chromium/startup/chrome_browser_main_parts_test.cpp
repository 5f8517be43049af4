/*
 * Runs the browser's start-up steps in order and checks which tabs are queued, which are opened
 * and when the first-run sentinel appears. The fixture stands in for a process start by resetting
 * the command line and the cached first-run answer, while the user-data folder stays on disk
 * between starts. PreCreateThreadsImplUnedited fills the creator's queue, and
 * PreMainMessageLoopRun then opens the tabs and leaves the sentinel behind. A table varies
 * switches and earlier runs to see what is queued.
 */
#include "platform/chromium/startup/chrome_browser_main_parts.hpp"
#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/first_run.hpp"
#include "platform/chromium/startup/initial_preferences.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/test_browser_client.hpp"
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

using Strings = std::vector<std::string>;

// The platform's start-up. Where it compares with the browser build, it runs
// the platform's own PreCreateThreadsImpl.
class MainPartsTest : public testing::Test {
 protected:
  // With both variables unset, the user-data folder can come only from the switch, so the tests do
  // not touch a real one. The preferences list three tabs, but "bad" is not a valid URL, so two
  // are expected in the queue.
  void SetUp() override {
    environment_.Set("HOME", std::nullopt);
    environment_.Set("XDG_CONFIG_HOME", std::nullopt);
    std::ofstream(user_data_.path() / installer::kInitialPreferencesFileName)
        << R"({"first_run_tabs": ["https://a.example/", "bad", "https://b.example/"]})";
  }
  // The cached answer belongs to the whole process and would otherwise carry over into the next
  // test.
  void TearDown() override { first_run::ResetCachedStateForTesting(); }

  // Both parts are needed to imitate a new process: without the reset, a second start would still
  // give the first start's answer.
  void StartProcess() {
    base::CommandLine::Init({"browser", "--user-data-dir=" + user_data_.path().string()});
    first_run::ResetCachedStateForTesting();
  }

  // Needs the pre-create step to have run, since browser_creator() is null until then.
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

  test_support::ScopedEnvironment environment_;
  test_support::ScopedTempDir user_data_;
  test_support::TestBrowserClient client_;
};

TEST_F(MainPartsTest, FirstRunOpensInitialPreferencesTabsThenWritesTheSentinel) {
  StartProcess();
  ChromeBrowserMainParts parts(client_);
  parts.PreCreateThreadsImplUnedited();
  EXPECT_EQ(QueuedTabs(parts), (Strings{"https://a.example/", "https://b.example/"}));
  // The sentinel must not exist yet. It appears only after the tabs have been opened in the next
  // step.
  EXPECT_FALSE(SentinelPresent());

  parts.PreMainMessageLoopRun();
  EXPECT_EQ(Documents(parts), (Strings{"https://a.example/", "https://b.example/"}));
  // Two tabs were opened, and each navigation asks the client once.
  EXPECT_EQ(client_.calls(), 2);
  EXPECT_TRUE(SentinelPresent());
}

// The first run goes out of scope before the second start, so only the files in the folder connect
// the two. The sentinel makes the second start an ordinary one, and with nothing queued it opens
// the new tab page.
TEST_F(MainPartsTest, NextStartQueuesNothingAndOpensTheNewTabPage) {
  StartProcess();
  {
    ChromeBrowserMainParts first(client_);
    first.PreCreateThreadsImplUnedited();
    first.PreMainMessageLoopRun();
  }
  StartProcess();
  ChromeBrowserMainParts next(client_);
  next.PreCreateThreadsImplUnedited();
  EXPECT_TRUE(QueuedTabs(next).empty());
  next.PreMainMessageLoopRun();
  EXPECT_EQ(Documents(next), Strings{"chrome://newtab/"});
}

// The defaults describe a plain start with an empty queue, so a row names only what differs.
struct QueueCase {
  const char* name;
  Strings switches = {};
  // Whether a run was made before with the same user-data folder.
  bool started_before = false;
  Strings queued = {};
};

void PrintTo(const QueueCase& row, std::ostream* out) { *out << row.name; }

// Defined before the table that copies it, because objects in one source file are initialised in
// the order they are written.
const Strings kInitialPreferencesTabs = {"https://a.example/", "https://b.example/"};

// clang-format off
const QueueCase kQueueCases[] = {
    {.name = "FirstRun", .queued = kInitialPreferencesTabs},
    {.name = "NotAFirstRun", .started_before = true},
    {.name = "ForcedFirstRun", .switches = {"--force-first-run"}, .started_before = true,
     .queued = kInitialPreferencesTabs},
    {.name = "NoFirstRun", .switches = {"--no-first-run"}},
    // An app window opens the app alone: no first-run tab is queued at all.
    {.name = "App", .switches = {"--app=https://mail.example/"}},
    {.name = "AppId", .switches = {"--app-id=abcdefghijklmnop"}},
    {.name = "ForcedFirstRunOfAnApp", .switches = {"--app-id=abcdefghijklmnop", "--force-first-run"}},
};
// clang-format on

class PlatformFirstRunTabsTest : public MainPartsTest, public testing::WithParamInterface<QueueCase> {};

// What the platform's own step queues, before the browser build's edit.
TEST_P(PlatformFirstRunTabsTest, QueuesTheInitialPreferencesTabsOnAFirstRunThatOpensNoApp) {
  const QueueCase& c = GetParam();
  // Opening the stream is enough to create the file; its presence alone marks an earlier run.
  if (c.started_before) std::ofstream(user_data_.path() / first_run::kSentinelFile).close();
  Strings argv = {"browser", "--user-data-dir=" + user_data_.path().string()};
  argv.insert(argv.end(), c.switches.begin(), c.switches.end());
  // The start is spelled out here because StartProcess takes no extra switches. The sentinel is
  // already in place, so the answer worked out after the reset takes it into account.
  base::CommandLine::Init(argv);
  first_run::ResetCachedStateForTesting();

  ChromeBrowserMainParts parts(client_);
  parts.PreCreateThreadsImplUnedited();

  EXPECT_EQ(QueuedTabs(parts), c.queued);
}

INSTANTIATE_TEST_SUITE_P(Starts, PlatformFirstRunTabsTest, testing::ValuesIn(kQueueCases), test_support::CaseName());

// The creator's address and its queue are compared across two calls. A repeated step would replace
// the creator or queue the tabs again.
TEST_F(MainPartsTest, PreCreateThreadsRunsItsStepOnce) {
  StartProcess();
  ChromeBrowserMainParts parts(client_);
  EXPECT_EQ(parts.browser_creator(), nullptr);
  parts.PreCreateThreads();
  StartupBrowserCreator* creator = parts.browser_creator();
  // A fatal check, because QueuedTabs dereferences this pointer.
  ASSERT_NE(creator, nullptr);
  const Strings queued = QueuedTabs(parts);

  parts.PreCreateThreads();

  EXPECT_EQ(parts.browser_creator(), creator);
  EXPECT_EQ(QueuedTabs(parts), queued);
}

}  // namespace
