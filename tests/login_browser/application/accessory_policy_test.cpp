/*
 * Drives the application object and its controller through start-up, activation, reopening and
 * closing, and checks that the accessory policy is applied at each point, in its expected place
 * among the platform's own steps. Application and controller write to one message log, so a test
 * typically sets a starting policy, clears the log, triggers a point and compares the log and the
 * final policy. Further tests cover a refused change, a call from another thread and a launch held
 * back by cloud enrollment. The application object and the main queue are shared by the whole
 * process, so the fixture drains and resets them around each test.
 */
#include "login_browser/application/ensure_accessory_activation_policy.hpp"
#include "platform/appkit/application.hpp"
#include "platform/chromium/app/app_controller.hpp"
#include "platform/chromium/app/browser_cr_application.hpp"
#include "platform/chromium/app/chrome_browser_cloud_management_register_watcher.hpp"
#include "platform/dispatch/queue.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using appkit::NSApp;
using appkit::NSApplicationActivationPolicy;
using appkit::NSApplicationActivationPolicyAccessory;
using appkit::NSApplicationActivationPolicyProhibited;
using appkit::NSApplicationActivationPolicyRegular;
using Watcher = policy::ChromeBrowserCloudManagementRegisterWatcher;

// Stands for the two lines the step adds to a transcript.
const std::string kPolicyStep = "<policy step>";

// The transcript with the policy step written out for an application that
// was in `policy` before the step.
std::vector<std::string> expand(const std::vector<std::string>& lines, NSApplicationActivationPolicy policy) {
  // For the lines {kPolicyStep, "NSApp isKindOfClass: BrowserCrApplication"}, a regular
  // application gives three lines: the read, the change and the class check. One that is already
  // accessory gives two, because the step reads the policy every time but changes it only when it
  // differs.
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line != kPolicyStep) {
      out.push_back(line);
      continue;
    }
    out.push_back("NSApp activationPolicy");
    // The 1 is the raw value of the accessory policy in AppKit, which is how the log writes it.
    if (policy != NSApplicationActivationPolicyAccessory) out.push_back("NSApp setActivationPolicy: 1");
  }
  return out;
}

// A browser process's application side: the application object, the
// changed controller as its delegate, and one transcript for both.
class ApplicationTest : public ::testing::Test {
 protected:
  // Draining comes first, so that work left in the main queue runs before the new application
  // object exists and cannot add lines to its log. Calling sharedApplication on
  // BrowserCrApplication decides the class of the shared object, which the registration checks
  // later.
  void SetUp() override {
    dispatch::drainMainQueue();
    appkit::NSApplication::resetSharedApplication();
    BrowserCrApplication::sharedApplication();
  }

  // The delegate is a plain pointer to the controller, so it is cleared before the controller is
  // destroyed. The queue is drained while an application object is still there for queued steps to
  // use, and the object itself is reset last.
  void TearDown() override {
    if (controller_ && NSApp() != nullptr) NSApp()->setDelegate(nullptr);
    controller_.reset();
    dispatch::drainMainQueue();
    appkit::NSApplication::resetSharedApplication();
  }

  // Needs the shared application to exist, since the controller is given that object's log. Using
  // the same log keeps the lines of both in the order they happened. The fixture owns the
  // controller; callers only borrow the reference.
  AppController& makeController(const Watcher* watcher = nullptr) {
    controller_ = std::make_unique<AppController>(keepAlives_, watcher, NSApp()->messageLog());
    NSApp()->setDelegate(controller_.get());
    return *controller_;
  }

  // Puts the application into `policy` as something other than the change
  // would, then starts the transcript afresh.
  static void switchPolicy(NSApplicationActivationPolicy policy) {
    NSApp()->setActivationPolicy(policy);
    // Clearing after the change also removes the line that the change itself logged, so a later
    // count of "setActivationPolicy:" covers the code under test alone.
    NSApp()->messageLog()->clear();
  }

  static std::vector<std::string> transcript() { return NSApp()->messageLog()->lines(); }

  // Declared before the controller that is given it, so it is destroyed after the controller.
  KeepAliveRegistry keepAlives_;
  std::unique_ptr<AppController> controller_;
};

struct Point {
  const char* name;
  // Some points call the controller directly. Others ignore the argument and go through NSApp(),
  // which reaches the controller as its delegate.
  std::function<void(AppController&)> reach;
  // With `kPolicyStep` where the step stands among the platform's steps.
  std::vector<std::string> transcript;
};

void PrintTo(const Point& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kMainMenuSteps = {
    "NSNotificationCenter addObserver:selector:name:object: windowDidResignKey:",
    "NSNotificationCenter addObserver:selector:name:object: windowDidBecomeMain:",
    "NSWorkspaceNotificationCenter addObserver:selector:name:object: willPowerOff:",
    "AppController initMenuState",
    "AppController initProfileMenu",
};

std::vector<Point> points() {
  // Takes both lists by value, so joining lines to kMainMenuSteps leaves that constant unchanged.
  auto with = [](std::vector<std::string> lines, std::vector<std::string> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  // The place of kPolicyStep is part of what is tested: first at registration, reopening and
  // closing, last in the menu and launch callbacks. The closing case has no "ScopedKeepAlive
  // delete" line because its controller never went through launching and so holds no keep-alive.
  return {
      {"Registration",
       [](auto&) { RegisterBrowserCrApp(); },
       {kPolicyStep, "NSApp isKindOfClass: BrowserCrApplication"}},
      {"MainMenuCreated", [](auto& c) { c.mainMenuCreated(); }, with(kMainMenuSteps, {kPolicyStep})},
      {"WillFinishLaunching",
       [](auto& c) {
         c.applicationWillFinishLaunching({appkit::NSApplicationWillFinishLaunchingNotification, NSApp()});
       },
       {"NSWindow setAllowsAutomaticWindowTabbing: NO", "AppController initShareMenu", kPolicyStep}},
      {"DidFinishLaunching",
       [](auto& c) {
         c.applicationDidFinishLaunching({appkit::NSApplicationDidFinishLaunchingNotification, NSApp()});
       },
       {"ScopedKeepAlive new APP_CONTROLLER",
        "ASWebAuthenticationSessionWebBrowserSessionManager setSessionHandler: AppController", kPolicyStep}},
      {"Reopen",
       [](auto&) { EXPECT_FALSE(NSApp()->reopen(false)); },
       {kPolicyStep, "AppController handleReopen noVisibleWindows"}},
      {"DidBecomeActive", [](auto&) { NSApp()->activate(); }, {kPolicyStep}},
      {"LastWindowClosed",
       [](auto&) { NSApp()->lastWindowDidClose(); },
       {kPolicyStep, "AppController allowApplicationToTerminate",
        "NSApp terminate:", "AppController tryToTerminateApplication:"}},
  };
}

class PolicyPointTest : public ApplicationTest,
                        public ::testing::WithParamInterface<std::tuple<Point, NSApplicationActivationPolicy>> {};

// Seven points times three starting policies give 21 tests. Each reaches its point without the
// earlier ones, so a point cannot pass by relying on a step that ran before it.
TEST_P(PolicyPointTest, SetsAccessoryOnlyWhenNotAlreadyAndWhereTheStepStands) {
  const auto& [point, before] = GetParam();
  AppController& controller = makeController();
  // Comes after makeController, so that nothing logged while setting up the controller is left in
  // the transcript.
  switchPolicy(before);
  point.reach(controller);
  EXPECT_EQ(transcript(), expand(point.transcript, before));
  // Read only after the transcript is compared, because reading the policy adds a line to the same
  // log.
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyAccessory);
}

std::string policyName(NSApplicationActivationPolicy policy) {
  switch (policy) {
    case NSApplicationActivationPolicyRegular:
      return "Regular";
    case NSApplicationActivationPolicyAccessory:
      return "AlreadyAccessory";
    case NSApplicationActivationPolicyProhibited:
      return "Prohibited";
  }
  // Reached only for a value outside the three enumerators; it keeps the function returning a
  // string on every path.
  return "Other";
}

// Gives names such as "Reopen_Prohibited". googletest needs them to be unique within the suite,
// which holds because both the point and the policy are in the name.
INSTANTIATE_TEST_SUITE_P(
    Points, PolicyPointTest,
    ::testing::Combine(::testing::ValuesIn(points()),
                       ::testing::Values(NSApplicationActivationPolicyRegular, NSApplicationActivationPolicyAccessory,
                                         NSApplicationActivationPolicyProhibited)),
    [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_" + policyName(std::get<1>(p.param)); });

TEST_F(ApplicationTest, NormalStartLeavesTheApplicationAccessoryFromRegistrationOn) {
  RegisterBrowserCrApp();
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyAccessory);
  makeController().mainMenuCreated();
  NSApp()->finishLaunching();
  NSApp()->activate();
  // Set once at the registration; every later point finds it accessory.
  EXPECT_EQ(NSApp()->messageLog()->count("setActivationPolicy:"), 1u);
  // The six reads are the registration, this test's own check just after it, the main menu, the
  // two launch notifications sent by finishLaunching, and the activation. Adding another policy
  // check to this test before this line would change the number.
  EXPECT_EQ(NSApp()->messageLog()->count("activationPolicy"), 6u);
}

TEST_F(ApplicationTest, EverySwitchBackToRegularIsUndoneAtTheNextPoint) {
  RegisterBrowserCrApp();
  makeController().mainMenuCreated();
  NSApp()->finishLaunching();
  // Activation appears twice to show that a point which has already run still undoes a new switch.
  // Closing the last window comes last because it starts termination.
  const std::vector<std::pair<const char*, std::function<void()>>> later = {
      {"activation", [] { NSApp()->activate(); }},
      {"reopen", [] { NSApp()->reopen(true); }},
      {"activation again", [] { NSApp()->activate(); }},
      {"last window closed", [] { NSApp()->lastWindowDidClose(); }},
  };
  for (const auto& [name, reach] : later) {
    // Clears the log in every round, so the count of one below belongs to that round and not to
    // the total.
    switchPolicy(NSApplicationActivationPolicyRegular);
    reach();
    EXPECT_EQ(NSApp()->messageLog()->count("setActivationPolicy:"), 1u) << name;
    EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyAccessory) << name;
  }
}

TEST_F(ApplicationTest, APolicyThatDidNotTakeIsAppliedAgainAtTheNextPoint) {
  // Makes the application keep its policy when asked to change it, so the registration runs its
  // step and the application is still regular afterwards.
  NSApp()->setAcceptsActivationPolicyChanges(false);
  RegisterBrowserCrApp();  // start-up goes on despite the refusal
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyRegular);
  NSApp()->setAcceptsActivationPolicyChanges(true);
  // Drops what the refused attempt logged, so the count below covers only the retry at the main
  // menu.
  NSApp()->messageLog()->clear();
  makeController().mainMenuCreated();
  EXPECT_EQ(NSApp()->messageLog()->count("setActivationPolicy:"), 1u);
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyAccessory);
}

struct OffMainCase {
  const char* name;
  // Whether something made the application accessory before the main
  // thread got to the queued step.
  bool accessoryMeanwhile;
  std::vector<std::string> transcript;
};

void PrintTo(const OffMainCase& c, std::ostream* os) { *os << c.name; }

class OffMainThreadTest : public ApplicationTest, public ::testing::WithParamInterface<OffMainCase> {};

// Runs the step on a second thread while the main thread deliberately leaves its queue alone. If
// the call waited for the main thread it could not finish, and the timed wait would show it.
TEST_P(OffMainThreadTest, ReturnsAtOnceAndChecksAgainOnTheMainThread) {
  ASSERT_TRUE(dispatch::isMainThread());
  switchPolicy(NSApplicationActivationPolicyRegular);

  std::packaged_task<void()> call([] { EnsureAccessoryActivationPolicy(); });
  std::future<void> returned = call.get_future();
  std::thread other(std::move(call));
  const bool returnedAtOnce = returned.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  if (!returnedAtOnce) dispatch::drainMainQueue();  // lets a waiting call go, so the thread can end
  // The join has to come before the assertion: a failed ASSERT_TRUE returns from the test, and
  // destroying a thread that is still joinable ends the whole process.
  other.join();
  ASSERT_TRUE(returnedAtOnce) << "the call waited for the main thread";

  // Nothing has reached the application yet.
  EXPECT_TRUE(transcript().empty());
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyRegular);
  // The policy check just above was itself logged, so it is removed before the queued step is
  // examined.
  NSApp()->messageLog()->clear();

  if (GetParam().accessoryMeanwhile) switchPolicy(NSApplicationActivationPolicyAccessory);
  // Exactly one block may be queued by the call. It reads the policy when it runs, not when it was
  // queued, so in the "AccessoryMeanwhile" case it finds nothing to change.
  EXPECT_EQ(dispatch::drainMainQueue(), 1u);
  EXPECT_EQ(transcript(), GetParam().transcript);
  EXPECT_EQ(NSApp()->activationPolicy(), NSApplicationActivationPolicyAccessory);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffMainThreadTest,
    ::testing::Values(OffMainCase{"StillRegular", false, {"NSApp activationPolicy", "NSApp setActivationPolicy: 1"}},
                      OffMainCase{"AccessoryMeanwhile", true, {"NSApp activationPolicy"}}),
    test_support::CaseName());

struct EnrollmentCase {
  const char* name;
  Watcher::EnrollmentResult result;
  // The complete log after the enrollment ends. It is empty for the results that do not go on with
  // the launch.
  std::vector<std::string> afterEnrollment;
};

void PrintTo(const EnrollmentCase& c, std::ostream* os) { *os << c.name; }

class EnrollmentTest : public ApplicationTest, public ::testing::WithParamInterface<EnrollmentCase> {};

TEST_P(EnrollmentTest, FirstDidFinishDoesNothingTheSecondEndsWithTheStep) {
  Watcher watcher;
  // The enrollment has to be under way before the launch notification is sent, since that is what
  // holds the launch back. The assertion on the dialog confirms this before anything else is
  // judged.
  watcher.WaitUntilCloudPolicyEnrollmentFinished(true);
  ASSERT_TRUE(watcher.startup_dialog()->IsShowing());
  AppController& controller = makeController(&watcher);
  switchPolicy(NSApplicationActivationPolicyRegular);
  controller.applicationDidFinishLaunching({appkit::NSApplicationDidFinishLaunchingNotification, NSApp()});
  EXPECT_TRUE(transcript().empty());
  EXPECT_FALSE(keepAlives_.IsKeepingAlive());

  // Ending the enrollment resumes the launch without a second notification from the test. On
  // success or continued failure the keep-alive and session handler come first and the policy step
  // last.
  watcher.FinishEnrollment(GetParam().result);
  EXPECT_EQ(transcript(), GetParam().afterEnrollment);
}

INSTANTIATE_TEST_SUITE_P(
    Results, EnrollmentTest,
    ::testing::Values(
        EnrollmentCase{"Succeeded",
                       Watcher::EnrollmentResult::kSucceeded,
                       {"ScopedKeepAlive new APP_CONTROLLER",
                        "ASWebAuthenticationSessionWebBrowserSessionManager setSessionHandler: AppController",
                        "NSApp activationPolicy", "NSApp setActivationPolicy: 1"}},
        EnrollmentCase{"FailedAndContinue",
                       Watcher::EnrollmentResult::kFailedAndContinue,
                       {"ScopedKeepAlive new APP_CONTROLLER",
                        "ASWebAuthenticationSessionWebBrowserSessionManager setSessionHandler: AppController",
                        "NSApp activationPolicy", "NSApp setActivationPolicy: 1"}},
        EnrollmentCase{"Quit", Watcher::EnrollmentResult::kQuit, {}},
        EnrollmentCase{"Restart", Watcher::EnrollmentResult::kRestart, {}}),
    test_support::CaseName());

TEST_F(ApplicationTest, ClosingTheLastWindowReleasesTheKeepAliveAndQuitsThroughThePlatform) {
  RegisterBrowserCrApp();
  AppController& controller = makeController();
  controller.mainMenuCreated();
  NSApp()->finishLaunching();
  // The keep-alive is created during finishLaunching. Without it, the "ScopedKeepAlive delete"
  // line expected below could not appear.
  ASSERT_TRUE(keepAlives_.IsKeepingAlive());
  switchPolicy(NSApplicationActivationPolicyRegular);

  NSApp()->lastWindowDidClose();

  // The order is the point here: the policy is restored first, the keep-alive is released once
  // termination is allowed, and only then is the application told to terminate.
  EXPECT_EQ(transcript(), (std::vector<std::string>{
                              "NSApp activationPolicy",
                              "NSApp setActivationPolicy: 1",
                              "AppController allowApplicationToTerminate",
                              "ScopedKeepAlive delete APP_CONTROLLER",
                              "NSApp terminate:",
                              "AppController tryToTerminateApplication:",
                          }));
  EXPECT_FALSE(keepAlives_.IsKeepingAlive());
  EXPECT_TRUE(controller.isTerminating());
  EXPECT_TRUE(controller.applicationShouldTerminateAfterLastWindowClosed(*NSApp()));
}

}  // namespace
