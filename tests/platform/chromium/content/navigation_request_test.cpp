/*
 * Drives whole navigations through a scripted network and one scripted client throttle, then
 * checks how each ends and what the frame shows. A test sets the throttle results and the loader's
 * answers first, because Navigate runs the navigation through to its end before it returns. The
 * outcome table covers cancelled, blocked, failed and redirected navigations; the single tests
 * cover the redirect limit, subframes and a repeated begin. Every test starts from a main frame
 * that already holds a committed document, so a dropped navigation can be told from one that
 * replaced it.
 */
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/frame_tree_node.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scripted_navigation_throttle.hpp"
#include "tests/support/chromium/scripted_url_loader.hpp"
#include "tests/support/chromium/test_browser_client.hpp"
#include "tests/support/chromium/trace_reading.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using content::NavigationRequest;
using content::NavigationResponse;
using content::NavigationThrottle;
using test_support::HookRuns;
using test_support::ScriptedNavigationThrottle;
using test_support::ScriptedURLLoader;
using test_support::TestBrowserClient;
using Event = content::NavigationThrottleRegistryImpl::Event;
using State = NavigationRequest::State;
using Results = std::map<Event, NavigationThrottle::ThrottleCheckResult>;

constexpr const char* kBefore = "https://before.example/";

class NavigationTest : public testing::Test {
 protected:
  // Commits kBefore with no scripted results or answers. Tracing is switched on only afterwards,
  // so the hook runs a test reads belong to its own navigation, but the client's call count
  // already stands at 1.
  void SetUp() override {
    contents_.Navigate(contents_.primary_main_frame(), GURL(kBefore));
    ASSERT_EQ(contents_.primary_main_frame().current_url(), GURL(kBefore));
    contents_.trace_log().SetEnabled(true);
  }

  // The client's callback reads this whenever it fills a throttle list, so a value assigned in a
  // test body takes effect at the next navigation, not at the one in SetUp.
  Results results_;
  TestBrowserClient client_{[this](content::NavigationThrottleRegistryImpl& registry) {
    registry.AddThrottle(std::make_unique<ScriptedNavigationThrottle>(registry, "Scripted", results_));
  }};
  ScriptedURLLoader loader_;
  // Declared after the client and the loader because it is built from both; members are destroyed
  // in reverse order, so it also goes before them.
  content::WebContentsImpl contents_{client_, &loader_};
};

// One navigation and its expected end. The defaults describe a commit without an error, so a row
// names only what differs. A row that commits must still set document, since its default is the
// old page.
struct OutcomeCase {
  const char* name;
  const char* url = "https://a.example/";
  // What the network answers, by URL; a response where nothing is given.
  std::vector<std::pair<std::string, NavigationResponse>> answers = {};
  // What the one client throttle answers, by event; proceed elsewhere.
  Results results = {};
  // Cancelled rows end in kCanceled and keep the old document. Blocked and failed rows end in
  // kDidCommitErrorPage, where the address does change to the one that failed.
  State state = State::kDidCommit;
  net::Error error = net::OK;
  // Addresses in the order they were sent to the network. Empty means the navigation ended before
  // any request, as when a throttle stops it at the start or the URL is invalid.
  std::vector<std::string> requested = {};
  // The frame's document afterwards: kBefore when the navigation was dropped.
  const char* document = kBefore;
  const char* error_page_content = nullptr;  // null: no error page
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OutcomeCase& row, std::ostream* out) { *out << row.name; }

// Stays above the table, whose rows copy it: objects in one source file are initialized in order
// of definition, so a later definition would be copied before it was built.
const std::pair<std::string, NavigationResponse> kRedirectToB = {
    "https://a.example/", NavigationResponse::Redirect(GURL("https://b.example/"))};
const std::pair<std::string, NavigationResponse> kNameNotResolved = {
    "https://a.example/", NavigationResponse::Failure(net::ERR_NAME_NOT_RESOLVED)};

// clang-format off
const OutcomeCase kOutcomeCases[] = {
    {.name = "CancelAtStartDropsWithoutErrorPage",
     .results = {{Event::kWillStartRequest, NavigationThrottle::CANCEL}},
     .state = State::kCanceled, .error = net::ERR_ABORTED},
    {.name = "BlockAtStartShowsTheGivenErrorPage",
     .results = {{Event::kWillStartRequest, {NavigationThrottle::BLOCK_REQUEST, net::ERR_BLOCKED_BY_CLIENT, "blocked"}}},
     .state = State::kDidCommitErrorPage, .error = net::ERR_BLOCKED_BY_CLIENT,
     .document = "https://a.example/", .error_page_content = "blocked"},
    {.name = "CancelAtRedirectDrops", .answers = {kRedirectToB},
     .results = {{Event::kWillRedirectRequest, NavigationThrottle::CANCEL}},
     .state = State::kCanceled, .error = net::ERR_ABORTED, .requested = {"https://a.example/"}},
    {.name = "BlockResponseShowsErrorPage",
     .results = {{Event::kWillProcessResponse, NavigationThrottle::BLOCK_RESPONSE}},
     .state = State::kDidCommitErrorPage, .error = net::ERR_BLOCKED_BY_RESPONSE, .requested = {"https://a.example/"},
     .document = "https://a.example/", .error_page_content = "net::ERR_BLOCKED_BY_RESPONSE"},
    {.name = "NetworkFailureShowsErrorPage", .answers = {kNameNotResolved},
     .state = State::kDidCommitErrorPage, .error = net::ERR_NAME_NOT_RESOLVED, .requested = {"https://a.example/"},
     .document = "https://a.example/", .error_page_content = "net::ERR_NAME_NOT_RESOLVED"},
    {.name = "FailHookGivesItsOwnErrorPage", .answers = {kNameNotResolved},
     .results = {{Event::kWillFailRequest, {NavigationThrottle::CANCEL, net::ERR_NAME_NOT_RESOLVED, "offline"}}},
     .state = State::kDidCommitErrorPage, .error = net::ERR_NAME_NOT_RESOLVED, .requested = {"https://a.example/"},
     .document = "https://a.example/", .error_page_content = "offline"},
    {.name = "FailHookAbortDropsTheErrorPage", .answers = {kNameNotResolved},
     .results = {{Event::kWillFailRequest, NavigationThrottle::CANCEL}},
     .state = State::kCanceled, .error = net::ERR_ABORTED, .requested = {"https://a.example/"}},
    {.name = "FailureWithoutAnErrorStillFails",
     .answers = {{"https://a.example/", NavigationResponse::Failure(net::OK)}},
     .state = State::kDidCommitErrorPage, .error = net::ERR_FAILED, .requested = {"https://a.example/"},
     .document = "https://a.example/", .error_page_content = "net::ERR_FAILED"},
    {.name = "InvalidURLFailsWithoutARequest", .url = "http://exa mple.com/",
     .state = State::kDidCommitErrorPage, .error = net::ERR_INVALID_URL,
     .document = "http://exa%20mple.com/", .error_page_content = "net::ERR_INVALID_URL"},
    {.name = "RedirectCommitsItsTarget", .answers = {kRedirectToB},
     .requested = {"https://a.example/", "https://b.example/"}, .document = "https://b.example/"},
    {.name = "RedirectToInvalidTargetFails",
     .answers = {{"https://a.example/", NavigationResponse::Redirect(GURL("http://"))}},
     .state = State::kDidCommitErrorPage, .error = net::ERR_INVALID_REDIRECT, .requested = {"https://a.example/"},
     .document = "https://a.example/", .error_page_content = "net::ERR_INVALID_REDIRECT"},
};
// clang-format on

class NavigationOutcomeTest : public NavigationTest, public testing::WithParamInterface<OutcomeCase> {};

// In CancelAtRedirectDrops, for example, a.example is requested and answers with a redirect, the
// throttle cancels at the redirect hook, and b.example is never requested. The result is kCanceled
// with ERR_ABORTED, and the frame still shows kBefore.
TEST_P(NavigationOutcomeTest, EndsAsTheThrottlesAndTheNetworkDecide) {
  const OutcomeCase& c = GetParam();
  results_ = c.results;
  // URLs without an answer here get an ordinary response, which is why RedirectCommitsItsTarget
  // scripts only a.example and still commits b.example.
  for (const auto& [url, response] : c.answers) loader_.Answer(url, response);

  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL(c.url));

  EXPECT_EQ(navigation.state(), c.state);
  EXPECT_EQ(navigation.net_error(), c.error);
  std::vector<std::string> requested;
  for (const GURL& url : navigation.requested_urls()) requested.push_back(url.spec());
  EXPECT_EQ(requested, c.requested);
  const content::FrameTreeNode& frame = contents_.primary_main_frame();
  EXPECT_EQ(frame.current_url().possibly_invalid_spec(), c.document);
  EXPECT_EQ(frame.is_error_page(), c.error_page_content != nullptr);
  // A null pointer cannot be compared as text, and such rows have no error page to read.
  if (c.error_page_content != nullptr) {
    EXPECT_EQ(frame.error_page_content(), c.error_page_content);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, NavigationOutcomeTest, testing::ValuesIn(kOutcomeCases), test_support::CaseName());

TEST_F(NavigationTest, RedirectRunsTheRedirectHooksOfTheSameList) {
  loader_.Answer("https://a.example/", NavigationResponse::Redirect(GURL("https://b.example/")));
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://a.example/"));

  EXPECT_EQ(client_.calls(), 2);  // once in SetUp, once here: not again for the redirect
  // The client's throttle comes first and the two built-in ones follow. One run of each shows that
  // the redirect was checked once, by the list made at the start.
  const std::vector<std::string> all = {"Scripted", "AncestorThrottle", "MixedContentNavigationThrottle"};
  EXPECT_EQ(HookRuns(contents_.trace_log(), Event::kWillRedirectRequest), all);
  // The chain starts with the address first asked for, so one redirect gives two entries, while
  // GetURL gives only the latest.
  EXPECT_EQ(navigation.redirect_chain(), (std::vector<GURL>{GURL("https://a.example/"), GURL("https://b.example/")}));
  EXPECT_EQ(navigation.GetURL(), GURL("https://b.example/"));
}

// The address redirects to itself, so nothing but the limit can end this navigation.
TEST_F(NavigationTest, EndlessRedirectsStopAfterTheLimit) {
  loader_.Answer("https://loop.example/", NavigationResponse::Redirect(GURL("https://loop.example/")));
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://loop.example/"));

  EXPECT_EQ(navigation.net_error(), net::ERR_TOO_MANY_REDIRECTS);
  EXPECT_EQ(navigation.state(), State::kDidCommitErrorPage);
  // The first request is not a redirect, hence the extra one. With a limit of 3 there would be
  // four requests, and the fourth redirect would fail without a fifth.
  EXPECT_EQ(navigation.requested_urls().size(), NavigationRequest::kMaxRedirects + 1);
}

TEST_F(NavigationTest, SubframeNavigationLeavesTheMainFrameAlone) {
  // A new child frame already has a document, about:blank, before anything is loaded into it.
  content::FrameTreeNode& child = contents_.AddChildFrame(contents_.primary_main_frame());
  EXPECT_EQ(child.current_url(), GURL("about:blank"));

  NavigationRequest& navigation = contents_.Navigate(child, GURL("https://frame.example/"));

  EXPECT_FALSE(navigation.IsInMainFrame());
  EXPECT_EQ(child.current_url(), GURL("https://frame.example/"));
  EXPECT_EQ(contents_.primary_main_frame().current_url(), GURL(kBefore));
}

TEST_F(NavigationTest, BeginNavigationRunsOnce) {
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://a.example/"));
  // Navigate has already begun this request, so a second call must change nothing: still one
  // network request, and still two client calls, one from SetUp and one from Navigate.
  navigation.BeginNavigation();
  EXPECT_EQ(navigation.requested_urls().size(), 1U);
  EXPECT_EQ(client_.calls(), 2);
}

}  // namespace
