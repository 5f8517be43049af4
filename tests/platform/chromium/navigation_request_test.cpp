/*
 * Drives frame navigations to their end and checks where they land. Two scripts decide the course:
 * a map of throttle results per hook and a set of loader answers per URL. The fixture builds the
 * contents object over both and first moves the main frame to a known page, so a dropped
 * navigation can be told from a committed one. A table sends single outcomes through one
 * parameterised test, and the other tests look at redirects, subframes and a repeated start.
 * Scripts must be in place before Navigate, because the request it returns is read at once as
 * finished.
 */
#include "chromium/frame_tree_node.hpp"
#include "chromium/navigation_request.hpp"
#include "chromium/web_contents_impl.hpp"
#include "support/scripted_navigation_throttle.hpp"
#include "support/scripted_url_loader.hpp"
#include "support/test_browser_client.hpp"
#include "support/trace_reading.hpp"

#include "support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using chromium_test::HookRuns;
using chromium_test::ScriptedNavigationThrottle;
using chromium_test::ScriptedURLLoader;
using chromium_test::TestBrowserClient;
using content::NavigationRequest;
using content::NavigationResponse;
using content::NavigationThrottle;
using Event = content::NavigationThrottleRegistryImpl::Event;
using State = NavigationRequest::State;
using Results = std::map<Event, NavigationThrottle::ThrottleCheckResult>;

constexpr const char* kBefore = "https://before.example/";

// Members are declared in the order they are needed: the client's callback reads results_, and
// contents_ is built from client_ and loader_. Destruction runs the other way, so contents_ goes
// before the objects it was given.
class NavigationTest : public testing::Test {
 protected:
  void SetUp() override {
    contents_.Navigate(contents_.primary_main_frame(), GURL(kBefore));
    // A fatal failure in SetUp keeps the test body from running. Rows that expect a dropped
    // navigation prove nothing unless the frame really stands on kBefore.
    ASSERT_EQ(contents_.primary_main_frame().current_url(), GURL(kBefore));
    contents_.trace_log().SetEnabled(true);
  }

  Results results_;
  // The callback hands over results_ as it stands when a navigation registers its throttles. The
  // map is still empty during SetUp, so that navigation passes, and a test can fill it afterwards.
  TestBrowserClient client_{[this](content::NavigationThrottleRegistryImpl& registry) {
    registry.AddThrottle(std::make_unique<ScriptedNavigationThrottle>(registry, "Scripted", results_));
  }};
  ScriptedURLLoader loader_;
  content::WebContentsImpl contents_{client_, &loader_};
};

struct OutcomeCase {
  const char* name;
  const char* url;
  std::vector<std::pair<std::string, NavigationResponse>> answers;
  Results results;
  State state;
  net::Error error;
  // URLs that reached the loader, in order; empty when the navigation ended before a request was
  // made.
  std::vector<std::string> requested;
  // The frame's document afterwards: kBefore when the navigation was dropped.
  const char* document;
  const char* error_page_content;  // null: no error page
};

void PrintTo(const OutcomeCase& row, std::ostream* out) { *out << row.name; }

// A URL without an answer loads normally: RedirectCommitsItsTarget scripts only a.example, yet
// b.example commits. Rows ending in ERR_ABORTED stay on kBefore, while the other errors commit an
// error page. So after a failed name lookup a bare CANCEL from the fail hook drops the navigation,
// but CANCEL with ERR_NAME_NOT_RESOLVED and "offline" shows that text. A failure carrying net::OK
// is reported as ERR_FAILED, and a redirect to an invalid target fails on a.example, the URL that
// sent it.
const OutcomeCase kOutcomeCases[] = {
    {"CancelAtStartDropsWithoutErrorPage", "https://a.example/", {}, {{Event::kWillStartRequest, NavigationThrottle::CANCEL}},
     State::kCanceled, net::ERR_ABORTED, {}, kBefore, nullptr},
    {"BlockAtStartShowsTheGivenErrorPage", "https://a.example/", {},
     {{Event::kWillStartRequest, {NavigationThrottle::BLOCK_REQUEST, net::ERR_BLOCKED_BY_CLIENT, "blocked"}}},
     State::kDidCommitErrorPage, net::ERR_BLOCKED_BY_CLIENT, {}, "https://a.example/", "blocked"},
    {"CancelAtRedirectDrops", "https://a.example/", {{"https://a.example/", NavigationResponse::Redirect(GURL("https://b.example/"))}},
     {{Event::kWillRedirectRequest, NavigationThrottle::CANCEL}}, State::kCanceled, net::ERR_ABORTED,
     {"https://a.example/"}, kBefore, nullptr},
    {"BlockResponseShowsErrorPage", "https://a.example/", {}, {{Event::kWillProcessResponse, NavigationThrottle::BLOCK_RESPONSE}},
     State::kDidCommitErrorPage, net::ERR_BLOCKED_BY_RESPONSE, {"https://a.example/"}, "https://a.example/",
     "net::ERR_BLOCKED_BY_RESPONSE"},
    {"NetworkFailureShowsErrorPage", "https://a.example/", {{"https://a.example/", NavigationResponse::Failure(net::ERR_NAME_NOT_RESOLVED)}},
     {}, State::kDidCommitErrorPage, net::ERR_NAME_NOT_RESOLVED, {"https://a.example/"}, "https://a.example/",
     "net::ERR_NAME_NOT_RESOLVED"},
    {"FailHookGivesItsOwnErrorPage", "https://a.example/", {{"https://a.example/", NavigationResponse::Failure(net::ERR_NAME_NOT_RESOLVED)}},
     {{Event::kWillFailRequest, {NavigationThrottle::CANCEL, net::ERR_NAME_NOT_RESOLVED, "offline"}}},
     State::kDidCommitErrorPage, net::ERR_NAME_NOT_RESOLVED, {"https://a.example/"}, "https://a.example/", "offline"},
    {"FailHookAbortDropsTheErrorPage", "https://a.example/", {{"https://a.example/", NavigationResponse::Failure(net::ERR_NAME_NOT_RESOLVED)}},
     {{Event::kWillFailRequest, NavigationThrottle::CANCEL}}, State::kCanceled, net::ERR_ABORTED,
     {"https://a.example/"}, kBefore, nullptr},
    {"FailureWithoutAnErrorStillFails", "https://a.example/", {{"https://a.example/", NavigationResponse::Failure(net::OK)}},
     {}, State::kDidCommitErrorPage, net::ERR_FAILED, {"https://a.example/"}, "https://a.example/", "net::ERR_FAILED"},
    {"InvalidURLFailsWithoutARequest", "http://exa mple.com/", {}, {}, State::kDidCommitErrorPage, net::ERR_INVALID_URL,
     {}, "http://exa%20mple.com/", "net::ERR_INVALID_URL"},
    {"RedirectCommitsItsTarget", "https://a.example/", {{"https://a.example/", NavigationResponse::Redirect(GURL("https://b.example/"))}},
     {}, State::kDidCommit, net::OK, {"https://a.example/", "https://b.example/"}, "https://b.example/", nullptr},
    {"RedirectToInvalidTargetFails", "https://a.example/", {{"https://a.example/", NavigationResponse::Redirect(GURL("http://"))}},
     {}, State::kDidCommitErrorPage, net::ERR_INVALID_REDIRECT, {"https://a.example/"}, "https://a.example/",
     "net::ERR_INVALID_REDIRECT"},
};

// NavigationTest already brings in testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class NavigationOutcomeTest : public NavigationTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(NavigationOutcomeTest, EndsAsTheThrottlesAndTheNetworkDecide) {
  const OutcomeCase& c = GetParam();
  results_ = c.results;
  for (const auto& [url, response] : c.answers) loader_.Answer(url, response);

  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL(c.url));

  EXPECT_EQ(navigation.state(), c.state);
  EXPECT_EQ(navigation.net_error(), c.error);
  std::vector<std::string> requested;
  for (const GURL& url : navigation.requested_urls()) requested.push_back(url.spec());
  EXPECT_EQ(requested, c.requested);
  const content::FrameTreeNode& frame = contents_.primary_main_frame();
  // The invalid-URL row ends on a URL that does not parse as valid, so the text is read without
  // requiring validity.
  EXPECT_EQ(frame.current_url().possibly_invalid_spec(), c.document);
  EXPECT_EQ(frame.is_error_page(), c.error_page_content != nullptr);
  // A null pointer means the row has no error page, and there is then no text to compare.
  if (c.error_page_content != nullptr) {
    EXPECT_EQ(frame.error_page_content(), c.error_page_content);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, NavigationOutcomeTest, testing::ValuesIn(kOutcomeCases), chromium_test::CaseName());

TEST_F(NavigationTest, RedirectRunsTheRedirectHooksOfTheSameList) {
  loader_.Answer("https://a.example/", NavigationResponse::Redirect(GURL("https://b.example/")));
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://a.example/"));

  EXPECT_EQ(client_.calls(), 2);  // once in SetUp, once here: not again for the redirect
  const std::vector<std::string> all = {"Scripted", "AncestorThrottle", "MixedContentNavigationThrottle"};
  EXPECT_EQ(HookRuns(contents_.trace_log(), Event::kWillRedirectRequest), all);
  EXPECT_EQ(navigation.redirect_chain(), (std::vector<GURL>{GURL("https://a.example/"), GURL("https://b.example/")}));
  EXPECT_EQ(navigation.GetURL(), GURL("https://b.example/"));
}

TEST_F(NavigationTest, EndlessRedirectsStopAfterTheLimit) {
  loader_.Answer("https://loop.example/", NavigationResponse::Redirect(GURL("https://loop.example/")));
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://loop.example/"));

  EXPECT_EQ(navigation.net_error(), net::ERR_TOO_MANY_REDIRECTS);
  EXPECT_EQ(navigation.state(), State::kDidCommitErrorPage);
  // The first request is not a redirect, so a limit of N allows N + 1 requests before the next
  // redirect is refused.
  EXPECT_EQ(navigation.requested_urls().size(), NavigationRequest::kMaxRedirects + 1);
}

TEST_F(NavigationTest, SubframeNavigationLeavesTheMainFrameAlone) {
  content::FrameTreeNode& child = contents_.AddChildFrame(contents_.primary_main_frame());
  EXPECT_EQ(child.current_url(), GURL("about:blank"));

  NavigationRequest& navigation = contents_.Navigate(child, GURL("https://frame.example/"));

  EXPECT_FALSE(navigation.IsInMainFrame());
  EXPECT_EQ(child.current_url(), GURL("https://frame.example/"));
  EXPECT_EQ(contents_.primary_main_frame().current_url(), GURL(kBefore));
}

// Navigate has already started the request, so the second start must add neither a load nor a
// throttle registration. The two client calls are the one from SetUp and the one from this
// navigation.
TEST_F(NavigationTest, BeginNavigationRunsOnce) {
  NavigationRequest& navigation = contents_.Navigate(contents_.primary_main_frame(), GURL("https://a.example/"));
  navigation.BeginNavigation();
  EXPECT_EQ(navigation.requested_urls().size(), 1U);
  EXPECT_EQ(client_.calls(), 2);
}

}  // namespace
