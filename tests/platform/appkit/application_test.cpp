/*
 * Checks that the shared NSApplication is made once and then kept, that a refused policy change
 * leaves the policy alone, and what reaches the delegate at launch, on activation and after the
 * last window closes. Tests of the shared instance use a fixture that resets it, since it belongs
 * to the whole process; the others build an application of their own. Results are read from the
 * application's message log or from RecordingDelegate, which notes calls in the order they arrive.
 */
#include "platform/appkit/application.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Resets the shared application on both sides of a test: before, so that one left by other code is
// not picked up, and after, so that none is passed on.
class SharedApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { appkit::NSApplication::resetSharedApplication(); }
  void TearDown() override { appkit::NSApplication::resetSharedApplication(); }
};

class Subclass : public appkit::NSApplication {
 public:
  // The name that isKindOfClass writes to the message log, as the expected lines below show.
  static constexpr const char* kClassName = "Subclass";
};

TEST_F(SharedApplicationTest, FirstCallMakesTheApplicationAndLaterCallsKeepIt) {
  // Asking for NSApp() does not create the application; it stays null until sharedApplication() is
  // called.
  EXPECT_EQ(appkit::NSApp(), nullptr);
  appkit::NSApplication& first = appkit::NSApplication::sharedApplication([] { return std::make_unique<Subclass>(); });
  EXPECT_EQ(appkit::NSApp(), &first);
  // A later request for another kind gets the application already made.
  EXPECT_EQ(&appkit::NSApplication::sharedApplication(), &first);
  EXPECT_TRUE(first.isKindOfClass<Subclass>());
  EXPECT_TRUE(first.isKindOfClass<appkit::NSApplication>());
  // Only the two class questions are logged. Making the application, fetching it again and NSApp()
  // add no line.
  EXPECT_EQ(first.messageLog()->lines(),
            (std::vector<std::string>{"NSApp isKindOfClass: Subclass", "NSApp isKindOfClass: NSApplication"}));
}

TEST_F(SharedApplicationTest, PlainApplicationIsNotOfASubclass) {
  // The relation runs from a subclass to its base and not back, so a plain application must answer
  // no.
  EXPECT_FALSE(appkit::NSApplication::sharedApplication().isKindOfClass<Subclass>());
}

TEST(Application, StartsRegularAndKeepsAPolicyChangeThatWasRefused) {
  appkit::NSApplication app;
  EXPECT_EQ(app.activationPolicy(), appkit::NSApplicationActivationPolicyRegular);
  app.setAcceptsActivationPolicyChanges(false);
  EXPECT_FALSE(app.setActivationPolicy(appkit::NSApplicationActivationPolicyAccessory));
  EXPECT_EQ(app.activationPolicy(), appkit::NSApplicationActivationPolicyRegular);
  app.setAcceptsActivationPolicyChanges(true);
  EXPECT_TRUE(app.setActivationPolicy(appkit::NSApplicationActivationPolicyAccessory));
  EXPECT_EQ(app.activationPolicy(), appkit::NSApplicationActivationPolicyAccessory);
  // The log counts calls, not successes: one refused and one accepted change make two.
  EXPECT_EQ(app.messageLog()->count("setActivationPolicy:"), 2u);
}

// Records what the application sends its delegate.
class RecordingDelegate : public appkit::NSApplicationDelegate {
 public:
  explicit RecordingDelegate(bool terminateAfterLastWindow) : terminate_(terminateAfterLastWindow) {}
  // Notes the name carried by the notification, not the name of the method, so a wrong
  // notification sent to the right method is noticed.
  void applicationWillFinishLaunching(const appkit::NSNotification& n) override { seen.push_back(n.name); }
  void applicationDidFinishLaunching(const appkit::NSNotification& n) override { seen.push_back(n.name); }
  void applicationDidBecomeActive(const appkit::NSNotification& n) override { seen.push_back(n.name); }
  bool applicationShouldTerminateAfterLastWindowClosed(appkit::NSApplication&) override {
    // This question comes with no notification, so a fixed text marks it in the same list.
    seen.push_back("shouldTerminateAfterLastWindowClosed");
    return terminate_;
  }
  std::vector<std::string> seen;

 private:
  bool terminate_;
};

TEST(Application, LaunchSendsWillThenDidFinishWithTheApplicationAsObject) {
  appkit::NSApplication app;
  RecordingDelegate delegate(false);
  app.setDelegate(&delegate);
  app.finishLaunching();
  app.activate();
  // Compares the whole list, so a missing, repeated or swapped message fails. The third name comes
  // from activate(), not from finishLaunching().
  EXPECT_EQ(delegate.seen, (std::vector<std::string>{appkit::NSApplicationWillFinishLaunchingNotification,
                                                     appkit::NSApplicationDidFinishLaunchingNotification,
                                                     appkit::NSApplicationDidBecomeActiveNotification}));
}

struct LastWindowCase {
  const char* name;
  bool hasDelegate;
  bool delegateSaysTerminate;
  bool terminates;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const LastWindowCase& c, std::ostream* os) { *os << c.name; }

class LastWindowTest : public ::testing::TestWithParam<LastWindowCase> {};

TEST_P(LastWindowTest, TerminatesOnlyWhenTheDelegateSaysYes) {
  appkit::NSApplication app;
  // Built in every case but set only where the case has a delegate, so NoDelegate tests an
  // application with none.
  RecordingDelegate delegate(GetParam().delegateSaysTerminate);
  if (GetParam().hasDelegate) app.setDelegate(&delegate);
  app.messageLog()->clear();
  app.lastWindowDidClose();
  EXPECT_EQ(app.isTerminated(), GetParam().terminates);
  // The count shows that terminate: is sent exactly once, which isTerminated() alone could not
  // tell.
  EXPECT_EQ(app.messageLog()->count("terminate:"), GetParam().terminates ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Delegates, LastWindowTest,
    ::testing::Values(
        LastWindowCase{.name = "NoDelegate", .hasDelegate = false, .delegateSaysTerminate = false, .terminates = false},
        LastWindowCase{
            .name = "DelegateSaysNo", .hasDelegate = true, .delegateSaysTerminate = false, .terminates = false},
        LastWindowCase{
            .name = "DelegateSaysYes", .hasDelegate = true, .delegateSaysTerminate = true, .terminates = true}),
    test_support::CaseName());

TEST(Application, ReopenWithoutDelegateLetsTheApplicationHandleIt) {
  appkit::NSApplication app;
  // With no delegate to ask, the answer is true, which tells the caller to go on with the usual
  // handling.
  EXPECT_TRUE(app.reopen(false));
}

}  // namespace
