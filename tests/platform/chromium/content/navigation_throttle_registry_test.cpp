/*
 * Checks how a navigation's throttle list is built, in what order its hooks run, and how a hook
 * can stop or pause the navigation. Tests fill client_throttles_ first, because the client
 * callback reads it when the list is registered, and then either register the list directly or
 * call BeginNavigation, which does so itself. Results are read from three places: the trace log,
 * which shows the hooks that ran, the request's state and error, and the addresses it requested.
 * The defer tests share a set-up that leaves a navigation paused at its first throttle, which then
 * resumes or cancels it.
 */
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/navigation_throttle.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scripted_navigation_throttle.hpp"
#include "tests/support/chromium/test_browser_client.hpp"
#include "tests/support/chromium/trace_reading.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using content::NavigationRequest;
using content::NavigationThrottle;
using test_support::AddedThrottles;
using test_support::HookRuns;
using test_support::ScriptedNavigationThrottle;
using test_support::TestBrowserClient;
using test_support::ThrottleNames;
using Event = content::NavigationThrottleRegistryImpl::Event;
using Names = std::vector<std::string>;

class RegistryTest : public testing::Test {
 protected:
  // Tracing is on before any navigation exists, so tests can compare the whole event list,
  // including the events of throttles added by hand.
  void SetUp() override { contents_.trace_log().SetEnabled(true); }

  // A navigation of the main frame that has not begun.
  NavigationRequest& MakeNavigation(const char* url) {
    // Replaces and destroys the previous navigation, so a reference returned earlier is dead after
    // a second call. Nothing runs until the test calls BeginNavigation, which leaves room to add
    // throttles first.
    navigation_ = std::make_unique<NavigationRequest>(contents_, contents_.primary_main_frame(), GURL(url));
    return *navigation_;
  }

  const base::trace_event::TraceLog& trace() { return contents_.trace_log(); }

  // The client's throttles, set by each test before a navigation begins.
  std::vector<std::pair<const char*, std::map<Event, NavigationThrottle::ThrottleCheckResult>>> client_throttles_;
  // Runs when a full throttle list is registered, not at construction, so it sees what the test
  // has put in client_throttles_ by then and adds the throttles in that order.
  TestBrowserClient client_{[this](content::NavigationThrottleRegistryImpl& registry) {
    for (const auto& [name, results] : client_throttles_) {
      registry.AddThrottle(std::make_unique<ScriptedNavigationThrottle>(registry, name, results));
    }
  }};
  content::WebContentsImpl contents_{client_};
  // Declared last so that it is destroyed first, while the contents it was built on still exist.
  std::unique_ptr<NavigationRequest> navigation_;
};

// Reports its own destruction through a flag owned by the test, which makes ownership visible from
// outside. The flag must outlive the throttle, because the destructor writes to it.
class DestructionFlagThrottle : public NavigationThrottle {
 public:
  DestructionFlagThrottle(content::NavigationThrottleRegistryImpl& registry, bool& destroyed)
      : NavigationThrottle(registry), destroyed_(destroyed) {}
  ~DestructionFlagThrottle() override { destroyed_ = true; }
  const char* GetNameForLogging() override { return "DestructionFlagThrottle"; }

 private:
  bool& destroyed_;
};

TEST_F(RegistryTest, AddThrottleTakesOwnershipAndTracesTheLoggingName) {
  bool destroyed = false;
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  navigation.throttle_registry().AddThrottle(
      std::make_unique<DestructionFlagThrottle>(navigation.throttle_registry(), destroyed));

  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()), Names{"DestructionFlagThrottle"});
  using Phase = base::trace_event::TraceEvent::Phase;
  // The begin event carries the throttle's logging name as its argument, and the end event carries
  // none. Comparing the full list also proves that nothing else was traced.
  const std::vector<base::trace_event::TraceEvent> expected = {
      {Phase::kBegin, "NavigationThrottleRegistryImpl::AddThrottle", "navigation_throttle", "DestructionFlagThrottle"},
      {Phase::kEnd, "NavigationThrottleRegistryImpl::AddThrottle", "", ""},
  };
  EXPECT_EQ(trace().events(), expected);

  EXPECT_FALSE(destroyed);
  // Destroying the navigation destroys its registry and the throttles in it. The reset also has to
  // happen inside the test body: left to the fixture, the destructor would write to a local flag
  // that no longer exists.
  navigation_.reset();
  EXPECT_TRUE(destroyed);
}

TEST_F(RegistryTest, AddThrottleRefusesNull) {
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  EXPECT_THROW(navigation.throttle_registry().AddThrottle(nullptr), std::invalid_argument);
  EXPECT_TRUE(navigation.throttle_registry().throttles().empty());
  // The refusal comes before any tracing or insertion, so a rejected null leaves neither an event
  // nor an empty slot in the list.
  EXPECT_TRUE(trace().events().empty());
}

TEST_F(RegistryTest, FullListPutsClientFirstContentNextAndEarlierThrottlesLast) {
  client_throttles_ = {{"ClientA", {}}, {"ClientB", {}}};
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  auto& registry = navigation.throttle_registry();
  // Added before registration, yet expected at the end of the list: registering puts the client's
  // and the built-in throttles ahead of those already there.
  registry.AddThrottle(std::make_unique<ScriptedNavigationThrottle>(registry, "EarlyA"));
  registry.AddThrottle(std::make_unique<ScriptedNavigationThrottle>(registry, "EarlyB"));

  registry.RegisterNavigationThrottles();

  const Names expected = {"ClientA", "ClientB", "AncestorThrottle", "MixedContentNavigationThrottle",
                          "EarlyA",  "EarlyB"};
  EXPECT_EQ(ThrottleNames(registry), expected);
  EXPECT_EQ(client_.calls(), 1);
  // One sample for the one registration: two client throttles, two built-in ones and two early
  // ones make 6.
  EXPECT_EQ(contents_.histograms().GetSamples("Navigation.ThrottleCount"), std::vector<int>{6});

  // The client's throttles are added inside the tab's trace scope for it.
  std::vector<std::string> sequence;
  for (const auto& event : trace().events()) {
    // Keeps both ends of the tab's scope, but only the begin events of AddThrottle, because their
    // end events have an empty argument.
    if (event.name == "WebContentsImpl::CreateThrottlesForNavigation" || !event.arg_value.empty()) {
      sequence.push_back(event.name + (event.phase == base::trace_event::TraceEvent::Phase::kBegin ? "+" : "-") +
                         event.arg_value);
    }
  }
  // This is the order in time, which differs from the list order above: EarlyA and EarlyB are
  // added first here but stand last in the list.
  const Names expected_sequence = {
      "NavigationThrottleRegistryImpl::AddThrottle+EarlyA",
      "NavigationThrottleRegistryImpl::AddThrottle+EarlyB",
      "WebContentsImpl::CreateThrottlesForNavigation+",
      "NavigationThrottleRegistryImpl::AddThrottle+ClientA",
      "NavigationThrottleRegistryImpl::AddThrottle+ClientB",
      "WebContentsImpl::CreateThrottlesForNavigation-",
      "NavigationThrottleRegistryImpl::AddThrottle+AncestorThrottle",
      "NavigationThrottleRegistryImpl::AddThrottle+MixedContentNavigationThrottle",
  };
  EXPECT_EQ(sequence, expected_sequence);
}

TEST_F(RegistryTest, CommitWithoutRequestGetsTheReducedListWithoutAskingTheClient) {
  client_throttles_ = {{"ClientA", {}}};
  NavigationRequest& navigation = MakeNavigation("about:blank");
  // about:blank needs no network request, so the navigation takes the shorter path: the client is
  // not asked, and the two built-in throttles get the commit hook instead of the start hook.
  navigation.BeginNavigation();

  EXPECT_FALSE(navigation.NeedsUrlLoader());
  EXPECT_EQ(client_.calls(), 0);
  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()),
            (Names{"AncestorThrottle", "MixedContentNavigationThrottle"}));
  EXPECT_EQ(HookRuns(trace(), Event::kWillCommitWithoutUrlLoader),
            (Names{"AncestorThrottle", "MixedContentNavigationThrottle"}));
  EXPECT_TRUE(HookRuns(trace(), Event::kWillStartRequest).empty());
  EXPECT_TRUE(navigation.requested_urls().empty());
  EXPECT_EQ(navigation.state(), NavigationRequest::State::kDidCommit);
  // The count is recorded only when the full list is registered, so this path leaves no sample at
  // all.
  EXPECT_TRUE(contents_.histograms().GetSamples("Navigation.ThrottleCount").empty());
}

// One result that stops a navigation at its start, given without an error of its own, with the
// error and end state that must follow from the action alone.
struct FailingActionCase {
  const char* name;
  NavigationThrottle::ThrottleAction action;
  net::Error expected_error;
  NavigationRequest::State expected_state;
};

void PrintTo(const FailingActionCase& row, std::ostream* out) { *out << row.name; }

// The two cancelling actions drop the navigation with ERR_ABORTED, while the two blocking ones
// commit an error page with ERR_BLOCKED_BY_CLIENT.
constexpr FailingActionCase kFailingActions[] = {
    {"Cancel", NavigationThrottle::CANCEL, net::ERR_ABORTED, NavigationRequest::State::kCanceled},
    {"CancelAndIgnore", NavigationThrottle::CANCEL_AND_IGNORE, net::ERR_ABORTED, NavigationRequest::State::kCanceled},
    {"BlockRequest", NavigationThrottle::BLOCK_REQUEST, net::ERR_BLOCKED_BY_CLIENT,
     NavigationRequest::State::kDidCommitErrorPage},
    {"BlockRequestAndCollapse", NavigationThrottle::BLOCK_REQUEST_AND_COLLAPSE, net::ERR_BLOCKED_BY_CLIENT,
     NavigationRequest::State::kDidCommitErrorPage},
};

class FailingActionTest : public RegistryTest, public testing::WithParamInterface<FailingActionCase> {};

// Hooks run in list order; the first result that does not proceed ends the
// start checks with its error, and no later hook runs.
TEST_P(FailingActionTest, EndsTheStartChecksAtTheFirstFailingThrottle) {
  const FailingActionCase& c = GetParam();
  // The stopper stands between two throttles that proceed, so the test can show both that earlier
  // hooks ran and that later ones did not.
  client_throttles_ = {{"First", {}}, {"Stopper", {{Event::kWillStartRequest, c.action}}}, {"Last", {}}};
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  navigation.BeginNavigation();

  // Neither Last nor the two built-in throttles appear, since they all come after the stopper in
  // the list.
  EXPECT_EQ(HookRuns(trace(), Event::kWillStartRequest), (Names{"First", "Stopper"}));
  EXPECT_TRUE(navigation.requested_urls().empty());
  EXPECT_EQ(navigation.net_error(), c.expected_error);
  EXPECT_EQ(navigation.state(), c.expected_state);
}

INSTANTIATE_TEST_SUITE_P(Actions, FailingActionTest, testing::ValuesIn(kFailingActions), test_support::CaseName());

TEST_F(RegistryTest, ProceedingThrottlesAllRunAndTheRequestIsMade) {
  client_throttles_ = {{"First", {}}, {"Second", {}}};
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  navigation.BeginNavigation();

  const Names all = {"First", "Second", "AncestorThrottle", "MixedContentNavigationThrottle"};
  // The same list serves both events in the same order, so one expected value covers the checks
  // before the request and those on its response.
  EXPECT_EQ(HookRuns(trace(), Event::kWillStartRequest), all);
  EXPECT_EQ(HookRuns(trace(), Event::kWillProcessResponse), all);
  EXPECT_EQ(navigation.requested_urls(), std::vector<GURL>{GURL("https://example.org/")});
  EXPECT_EQ(navigation.state(), NavigationRequest::State::kDidCommit);
}

// Every test here starts with the navigation halted in its start checks: Deferrer has run and
// answered DEFER, Last has not run, and nothing has been requested.
class DeferTest : public RegistryTest {
 protected:
  void SetUp() override {
    // The override hides the base version from the framework, so it must be called here, or the
    // trace would stay off and the hook runs would be empty.
    RegistryTest::SetUp();
    client_throttles_ = {{"Deferrer", {{Event::kWillStartRequest, NavigationThrottle::DEFER}}}, {"Last", {}}};
    deferred_ = &MakeNavigation("https://example.org/");
    deferred_->BeginNavigation();
    // The client's throttles lead the list, so the first entry is Deferrer and the second is Last.
    // Both this pointer and deferred_ only borrow; navigation_ keeps the objects alive.
    deferrer_ = deferred_->throttle_registry().throttles().front().get();
  }

  NavigationRequest* deferred_ = nullptr;
  NavigationThrottle* deferrer_ = nullptr;
};

TEST_F(DeferTest, DeferPausesUntilTheThrottleResumes) {
  EXPECT_EQ(deferred_->throttle_registry().GetDeferringThrottle(), deferrer_);
  EXPECT_EQ(HookRuns(trace(), Event::kWillStartRequest), Names{"Deferrer"});
  EXPECT_TRUE(deferred_->requested_urls().empty());

  deferrer_->Resume();

  // Deferrer appears once, so resuming goes on with the next throttle instead of asking the same
  // one again. The rest of the navigation then runs before Resume returns.
  EXPECT_EQ(HookRuns(trace(), Event::kWillStartRequest),
            (Names{"Deferrer", "Last", "AncestorThrottle", "MixedContentNavigationThrottle"}));
  EXPECT_EQ(deferred_->requested_urls().size(), 1U);
  EXPECT_EQ(deferred_->state(), NavigationRequest::State::kDidCommit);
}

TEST_F(DeferTest, ResumeFromAnotherThrottleIsIgnored) {
  // Index 1 is Last, which is not the throttle that deferred. Its call must neither move the
  // navigation on nor clear the record of who is deferring.
  deferred_->throttle_registry().throttles()[1]->Resume();
  EXPECT_EQ(deferred_->state(), NavigationRequest::State::kWillStartRequest);
  EXPECT_EQ(deferred_->throttle_registry().GetDeferringThrottle(), deferrer_);
}

TEST_F(DeferTest, CancelDeferredNavigationEndsItWithTheResult) {
  // The result given here is treated as if the hook had returned it: its error becomes the
  // navigation's and its text becomes the error page.
  deferrer_->CancelDeferredNavigation({NavigationThrottle::BLOCK_REQUEST, net::ERR_BLOCKED_BY_CLIENT, "not here"});

  EXPECT_EQ(deferred_->state(), NavigationRequest::State::kDidCommitErrorPage);
  EXPECT_EQ(deferred_->net_error(), net::ERR_BLOCKED_BY_CLIENT);
  EXPECT_EQ(contents_.primary_main_frame().error_page_content(), "not here");
  EXPECT_EQ(HookRuns(trace(), Event::kWillStartRequest), Names{"Deferrer"});
  EXPECT_TRUE(deferred_->requested_urls().empty());
}

TEST_F(DeferTest, CancelDeferredNavigationThatSaysProceedStillCancels) {
  // A proceeding result makes no sense for a cancel, so it is turned into a plain cancellation
  // with ERR_ABORTED rather than letting the request go out.
  deferrer_->CancelDeferredNavigation(NavigationThrottle::PROCEED);
  EXPECT_EQ(deferred_->state(), NavigationRequest::State::kCanceled);
  EXPECT_EQ(deferred_->net_error(), net::ERR_ABORTED);
  EXPECT_TRUE(deferred_->requested_urls().empty());
}

TEST_F(DeferTest, TestCallbacksTakeThePlaceOfTheNavigation) {
  int resumed = 0;
  std::vector<NavigationThrottle::ThrottleCheckResult> cancelled;
  // Both callbacks refer to locals of this test, so they must not be called after the body ends.
  deferrer_->set_resume_callback_for_testing([&] { ++resumed; });
  deferrer_->set_cancel_deferred_navigation_callback_for_testing(
      [&](NavigationThrottle::ThrottleCheckResult result) { cancelled.push_back(result); });

  deferrer_->Resume();
  deferrer_->CancelDeferredNavigation(NavigationThrottle::CANCEL);

  EXPECT_EQ(resumed, 1);
  ASSERT_EQ(cancelled.size(), 1U);
  EXPECT_EQ(cancelled.front().action(), NavigationThrottle::CANCEL);
  // Both calls went to the callbacks alone, so the navigation is still paused where it was. That
  // is also why the cancel above could follow a resume.
  EXPECT_EQ(deferred_->state(), NavigationRequest::State::kWillStartRequest);
}

// Overrides nothing but the logging name, so its hooks are the ones the base class supplies.
class NameOnlyThrottle : public NavigationThrottle {
 public:
  using NavigationThrottle::NavigationThrottle;
  const char* GetNameForLogging() override { return "NameOnlyThrottle"; }
};

TEST_F(RegistryTest, BaseHooksProceedWithNoErrorAndNoContent) {
  NavigationRequest& navigation = MakeNavigation("https://example.org/");
  // Lives on the stack and is never added to the list: its hooks are called directly, and the
  // registry only links it to its navigation.
  NameOnlyThrottle throttle(navigation.throttle_registry());
  // Spelled out with all three parts, so a base hook that returned PROCEED with an error or with
  // page text would fail the comparison.
  const NavigationThrottle::ThrottleCheckResult proceed(NavigationThrottle::PROCEED, net::OK, std::nullopt);
  EXPECT_EQ(throttle.WillStartRequest(), proceed);
  EXPECT_EQ(throttle.WillRedirectRequest(), proceed);
  EXPECT_EQ(throttle.WillFailRequest(), proceed);
  EXPECT_EQ(throttle.WillProcessResponse(), proceed);
  EXPECT_EQ(throttle.WillCommitWithoutUrlLoader(), proceed);
  EXPECT_EQ(&throttle.navigation_handle(), &navigation);
}

}  // namespace
