/*
 * Drives AppController through launch, enrollment and quitting, and reads the outcome from the
 * keep-alive registry, the message logs and the shared application. A launch that runs through
 * takes a keep-alive, which allowApplicationToTerminate releases. While the watcher still has
 * enrollment pending, the launch returns with nothing logged and nothing taken; finishing the
 * enrollment then either lets the launch run through or ends the process. The shared application
 * is global state, so the fixture resets it around each test.
 */
#include "platform/chromium/app/app_controller.hpp"
#include "platform/chromium/app/browser_cr_application.hpp"
#include "platform/chromium/app/chrome_browser_cloud_management_register_watcher.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Watcher = policy::ChromeBrowserCloudManagementRegisterWatcher;

class AppControllerTest : public ::testing::Test {
 protected:
  // The reset comes first so that the shared instance is created afresh, and through
  // BrowserCrApplication; the tests then reach it as NSApp().
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    BrowserCrApplication::sharedApplication();
  }
  void TearDown() override { appkit::NSApplication::resetSharedApplication(); }

  // A fixture member outlives the controllers, which are locals of the test bodies and are handed
  // this registry.
  KeepAliveRegistry keepAlives_;
};

TEST_F(AppControllerTest, LaunchTakesTheKeepAliveAndAllowingTerminationReleasesIt) {
  AppController controller(keepAlives_, nullptr);
  // The notification is built by hand and passed straight to the controller, so this test needs no
  // delegate and no finishLaunching call.
  controller.applicationDidFinishLaunching({appkit::NSApplicationDidFinishLaunchingNotification, appkit::NSApp()});
  EXPECT_TRUE(keepAlives_.IsKeepingAlive());
  controller.allowApplicationToTerminate();
  EXPECT_FALSE(keepAlives_.IsKeepingAlive());
  controller.allowApplicationToTerminate();  // none held: nothing
  EXPECT_EQ(keepAlives_.count(), 0u);
  // Two calls to allow termination but a single "delete": the second found no keep-alive to
  // release.
  EXPECT_EQ(controller.messageLog()->count("delete"), 1u);
}

TEST_F(AppControllerTest, TerminateOfTheApplicationGoesToTheControllersQuitPath) {
  // The controller is given the application's own log, so the lines of both objects fall into one
  // sequence and their order can be compared.
  AppController controller(keepAlives_, nullptr, appkit::NSApp()->messageLog());
  // Construction alone makes the controller the shared one; the test registers it nowhere else.
  ASSERT_EQ(AppController::sharedController(), &controller);
  appkit::NSApp()->messageLog()->clear();
  appkit::NSApp()->terminate();
  EXPECT_EQ(appkit::NSApp()->messageLog()->lines(),
            (std::vector<std::string>{"NSApp terminate:", "AppController tryToTerminateApplication:"}));
  EXPECT_TRUE(controller.isTerminating());
  // The quit path decides; the application object does not end itself.
  EXPECT_FALSE(appkit::NSApp()->isTerminated());
}

// The counterpart of the test above: with no controller to decide, terminate ends the application
// object itself.
TEST_F(AppControllerTest, TerminateWithoutAControllerEndsTheApplication) {
  appkit::NSApp()->terminate();
  EXPECT_TRUE(appkit::NSApp()->isTerminated());
}

// The rows spell out one rule: pending means that a watcher was passed and that it is either
// waiting or has a dialog that is showing.
struct PendingCase {
  const char* name;
  bool watcher;
  std::optional<bool> dialog_showing;  // empty: no dialog
  bool waiting;
  bool pending;
};

void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from AppControllerTest.
class EnrollmentPendingTest : public AppControllerTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(EnrollmentPendingTest, DidFinishLaunchingReturnsAtOnceWhilePending) {
  const PendingCase& c = GetParam();
  Watcher watcher;
  if (c.waiting) watcher.WaitUntilCloudPolicyEnrollmentFinished(false);
  // The condition asks whether the row has a dialog at all, not whether it shows: a row with false
  // still installs a dialog, but a closed one.
  if (c.dialog_showing) watcher.SetStartupDialog(policy::EnterpriseStartupDialogView(*c.dialog_showing));
  AppController controller(keepAlives_, c.watcher ? &watcher : nullptr);
  controller.applicationDidFinishLaunching({appkit::NSApplicationDidFinishLaunchingNotification, appkit::NSApp()});
  // An empty log is the sign of the early return, because a launch that goes through writes to it.
  EXPECT_EQ(controller.messageLog()->lines().empty(), c.pending);
  EXPECT_EQ(keepAlives_.IsKeepingAlive(), !c.pending);
}

// "NoWatcher" prepares a watcher that would be pending on both counts and then passes nullptr, so
// only a watcher the controller was given can hold up the launch.
INSTANTIATE_TEST_SUITE_P(
    States, EnrollmentPendingTest,
    ::testing::Values(
        PendingCase{.name = "NoWatcher", .watcher = false, .dialog_showing = true, .waiting = true, .pending = false},
        PendingCase{
            .name = "WatcherIdle", .watcher = true, .dialog_showing = std::nullopt, .waiting = false, .pending = false},
        PendingCase{
            .name = "DialogShowing", .watcher = true, .dialog_showing = true, .waiting = false, .pending = true},
        PendingCase{.name = "DialogClosedNotWaiting",
                    .watcher = true,
                    .dialog_showing = false,
                    .waiting = false,
                    .pending = false},
        PendingCase{.name = "WaitingWithoutDialog",
                    .watcher = true,
                    .dialog_showing = std::nullopt,
                    .waiting = true,
                    .pending = true},
        PendingCase{
            .name = "WaitingDialogClosed", .watcher = true, .dialog_showing = false, .waiting = true, .pending = true}),
    test_support::CaseName());

struct ResultCase {
  const char* name;
  Watcher::EnrollmentResult result;
  bool goesOn;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

// goesOn is the single expectation of a row, and the return value, the keep-alive, the log and the
// process state are all derived from it.
class EnrollmentResultTest : public AppControllerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(EnrollmentResultTest, ASecondDidFinishLaunchingComesOnlyWhenTheBrowserGoesOn) {
  Watcher watcher;
  watcher.WaitUntilCloudPolicyEnrollmentFinished(true);
  AppController controller(keepAlives_, &watcher);
  // The delegate has to be in place before finishLaunching, since the application reports the
  // launch to its delegate.
  appkit::NSApp()->setDelegate(&controller);
  appkit::NSApp()->finishLaunching();
  // The first notification came while enrollment was pending and took nothing, so a keep-alive
  // seen further down can only stem from the second one.
  EXPECT_FALSE(keepAlives_.IsKeepingAlive());

  EXPECT_EQ(watcher.FinishEnrollment(GetParam().result), GetParam().goesOn);
  EXPECT_EQ(keepAlives_.IsKeepingAlive(), GetParam().goesOn);
  // A count of 1 shows that the launch work ran once over both notifications, not once for each.
  EXPECT_EQ(controller.messageLog()->count("setSessionHandler:"), GetParam().goesOn ? 1u : 0u);
  EXPECT_EQ(watcher.IsProcessEnding(), !GetParam().goesOn);
  // The startup dialog is gone after every result, also when the process is ending.
  EXPECT_EQ(watcher.startup_dialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Results, EnrollmentResultTest,
                         ::testing::Values(ResultCase{"Succeeded", Watcher::EnrollmentResult::kSucceeded, true},
                                           ResultCase{"FailedAndContinue",
                                                      Watcher::EnrollmentResult::kFailedAndContinue, true},
                                           ResultCase{"Quit", Watcher::EnrollmentResult::kQuit, false},
                                           ResultCase{"Restart", Watcher::EnrollmentResult::kRestart, false}),
                         test_support::CaseName());

}  // namespace
