#include "login_browser/navigation/tovanu_blocked_chrome_url_throttle.hpp"
#include "login_browser/navigation/tovanu_chrome_url_allow_list.hpp"
#include "platform/chromium/browser/chrome_content_browser_client.hpp"
#include "platform/chromium/content/frame_tree_node.hpp"
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"
#include "platform/chromium/net/net_errors.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scripted_navigation_throttle.hpp"
#include "tests/support/chromium/scripted_url_loader.hpp"
#include "tests/support/chromium/trace_reading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using content::NavigationRequest;
using content::NavigationThrottle;
using test_support::HookRuns;
using test_support::ThrottleNames;
using Event = content::NavigationThrottleRegistryImpl::Event;
using State = NavigationRequest::State;
using Names = std::vector<std::string>;

constexpr const char* kBlockingThrottle = "TovanuBlockedChromeURLThrottle";
// The throttles every navigation that makes a request gets from the platform.
const Names kPlatformThrottles = {"PolicyBlocklistNavigationThrottle", "SSLErrorNavigationThrottle", "AncestorThrottle",
                                  "MixedContentNavigationThrottle"};
// The allowed page the tab shows before each navigation.
constexpr const char* kAllowedPage = "chrome://version/";

static_assert(IsTovanuAllowedChromeURLHost("new-tab-page-third-party"));
static_assert(!IsTovanuAllowedChromeURLHost("NEWTAB"));

struct URLCase {
  const char* name;
  const char* url;
  bool blocked;
};

void PrintTo(const URLCase& row, std::ostream* out) { *out << row.name; }

// clang-format off
constexpr URLCase kURLCases[] = {
  // The five allowed hosts, whatever follows the host.
  {"NewTab", "chrome://newtab/", false},
  {"NewTabWithFragment", "chrome://newtab/#top", false},
  {"Version", "chrome://version/", false},
  {"VersionWithQuery", "chrome://version/?show=all", false},
  {"Resources", "chrome://resources/", false},
  {"ResourcesWithPathQueryFragment", "chrome://resources/js/util.js?v=2#x", false},
  {"NewTabPage", "chrome://new-tab-page/", false},
  {"NewTabPageWithPath", "chrome://new-tab-page/a/b", false},
  {"NewTabPageThirdParty", "chrome://new-tab-page-third-party/", false},
  {"PortPlaysNoPart", "chrome://newtab:8080/", false},
  {"UserinfoPlaysNoPart", "chrome://settings@newtab/", false},
  {"PasswordPlaysNoPart", "chrome://settings:history@newtab/", false},
  // Input that the platform canonicalizes to an allowed host.
  {"UpperCase", "CHROME://NEWTAB/", false},
  {"MixedCaseWithoutPath", "Chrome://Version", false},
  {"WithoutSlashes", "chrome:new-tab-page", false},
  {"EscapedHost", "chrome://%4Eewtab/", false},
  {"ExtraSlashesBeforeHost", "chrome:///newtab", false},
  // Internal pages outside the allow-list.
  {"Settings", "chrome://settings/", true},
  {"History", "chrome://history/", true},
  {"Extensions", "chrome://extensions/", true},
  {"SettingsUpperCase", "CHROME://SETTINGS", true},
  {"NoHost", "chrome://", true},
  {"UserinfoNamesAnAllowedHost", "chrome://newtab@settings/", true},
  // Hosts that begin with an allowed host and go on.
  {"AllowedHostGoesOn", "chrome://newtabs/", true},
  {"LongestAllowedHostGoesOn", "chrome://new-tab-page-third-party-x/", true},
  {"AllowedHostWithTrailingDot", "chrome://newtab./", true},
  {"AllowedHostAsSubdomain", "chrome://version.evil/", true},
  // Hosts of an allowed host's length that differ in one byte.
  {"SixBytesOneDiffers", "chrome://newtap/", true},
  {"SevenBytesOneDiffers", "chrome://vers1on/", true},
  {"NineBytesOneDiffers", "chrome://resourcez/", true},
  {"TwelveBytesOneDiffers", "chrome://new-tab-pagf/", true},
  {"TwentyFourBytesOneDiffers", "chrome://new_tab-page-third-party/", true},
  // Other schemes pass untouched.
  {"AboutBlank", "about:blank", false},
  {"Http", "http://settings/", false},
  {"Https", "https://example.org/", false},
  {"File", "file:///etc/hosts", false},
  {"ChromeExtension", "chrome-extension://settings/", false},
  {"SchemeBeginningWithChrome", "chromex://settings/", false},
  {"ChromeUntrusted", "chrome-untrusted://settings/", false},
};
// clang-format on

TEST(BlockedChromeURLTest, FirstRunTabPassesTheCheck) {
  EXPECT_FALSE(IsTovanuBlockedChromeURL(GURL("chrome://new-tab-page-third-party/")));
}

// The check reads the URL alone, so each row runs once here.
class HeadCheckTest : public testing::TestWithParam<URLCase> {};

TEST_P(HeadCheckTest, Decides) { EXPECT_EQ(IsTovanuBlockedChromeURL(GURL(GetParam().url)), GetParam().blocked); }

INSTANTIATE_TEST_SUITE_P(URLs, HeadCheckTest, testing::ValuesIn(kURLCases), test_support::CaseName());

// URLs the platform judges invalid, whose scheme and host it still reads:
// the check decides on those alone, as for any other URL.
// clang-format off
constexpr URLCase kInvalidURLCases[] = {
  {"AllowedHostWithPortOutOfRange", "chrome://newtab:99999/", false},
  {"AllowedHostWithPortNotANumber", "chrome://version:x/", false},
  {"BlockedHostWithPortOutOfRange", "chrome://settings:99999/", true},
  {"HostWithAForbiddenByte", "chrome://new tab/", true},
  {"InvalidURLOfAnotherScheme", "https://example.org:99999/", false},
};
// clang-format on

class InvalidURLHeadCheckTest : public testing::TestWithParam<URLCase> {};

TEST_P(InvalidURLHeadCheckTest, DecidesByTheSchemeAndHostAlone) {
  const GURL url(GetParam().url);
  ASSERT_FALSE(url.is_valid());
  EXPECT_EQ(IsTovanuBlockedChromeURL(url), GetParam().blocked);

  ChromeContentBrowserClient client;
  content::WebContentsImpl contents(client);
  NavigationRequest navigation(contents, contents.primary_main_frame(), url);
  navigation.throttle_registry().RegisterNavigationThrottles();
  Names expected = kPlatformThrottles;
  if (GetParam().blocked) expected.insert(expected.begin(), kBlockingThrottle);
  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()), expected);
}

INSTANTIATE_TEST_SUITE_P(URLs, InvalidURLHeadCheckTest, testing::ValuesIn(kInvalidURLCases), test_support::CaseName());

// Each row's navigation runs in the main frame and in a subframe of the
// allowed page: the check treats both alike.
class BlockedChromeURLTest : public testing::TestWithParam<std::tuple<URLCase, bool>> {
 protected:
  void SetUp() override {
    contents_.Navigate(contents_.primary_main_frame(), GURL(kAllowedPage));
    ASSERT_EQ(contents_.primary_main_frame().current_url(), GURL(kAllowedPage));
    frame_ = subframe() ? &contents_.AddChildFrame(contents_.primary_main_frame()) : &contents_.primary_main_frame();
    before_ = frame_->current_url();
    contents_.trace_log().SetEnabled(true);
  }

  const URLCase& row() const { return std::get<0>(GetParam()); }
  bool subframe() const { return std::get<1>(GetParam()); }

  ChromeContentBrowserClient client_;
  content::WebContentsImpl contents_{client_};
  content::FrameTreeNode* frame_ = nullptr;
  GURL before_;
};

TEST_P(BlockedChromeURLTest, BlockingThrottleHeadsTheListOfBlockedNavigationsOnly) {
  NavigationRequest navigation(contents_, *frame_, GURL(row().url));
  ASSERT_EQ(navigation.IsInMainFrame(), !subframe());
  navigation.throttle_registry().RegisterNavigationThrottles();

  Names expected = kPlatformThrottles;
  if (row().blocked) expected.insert(expected.begin(), kBlockingThrottle);
  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()), expected);
}

TEST_P(BlockedChromeURLTest, BlockedNavigationIsDroppedBeforeAnyRequest) {
  NavigationRequest& navigation = contents_.Navigate(*frame_, GURL(row().url));
  ASSERT_EQ(navigation.IsInMainFrame(), !subframe());

  if (row().blocked) {
    EXPECT_EQ(navigation.state(), State::kCanceled);
    EXPECT_EQ(navigation.net_error(), net::ERR_ABORTED);
    EXPECT_TRUE(navigation.requested_urls().empty());
    EXPECT_EQ(HookRuns(contents_.trace_log(), Event::kWillStartRequest), Names{kBlockingThrottle});
    EXPECT_EQ(frame_->current_url(), before_);
    EXPECT_FALSE(frame_->is_error_page());
  } else {
    EXPECT_EQ(navigation.state(), State::kDidCommit);
    EXPECT_EQ(frame_->current_url(), GURL(row().url));
    const Names start_hooks = HookRuns(contents_.trace_log(), Event::kWillStartRequest);
    EXPECT_EQ(std::count(start_hooks.begin(), start_hooks.end(), kBlockingThrottle), 0);
  }
  // The main frame keeps the allowed page unless it made an allowed navigation.
  const GURL main_frame_document = (subframe() || row().blocked) ? GURL(kAllowedPage) : GURL(row().url);
  EXPECT_EQ(contents_.primary_main_frame().current_url(), main_frame_document);
}

INSTANTIATE_TEST_SUITE_P(URLs, BlockedChromeURLTest, testing::Combine(testing::ValuesIn(kURLCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<URLCase, bool>>& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "InSubframe" : "InMainFrame");
                         });

struct RedirectCase {
  const char* name;
  const char* first;
  const char* target;
};

void PrintTo(const RedirectCase& row, std::ostream* out) { *out << row.name; }

constexpr RedirectCase kRedirectCases[] = {
    {"WebPageToSettings", "https://a.example/", "chrome://settings/"},
    {"AllowedPageToHistory", "chrome://newtab/", "chrome://history/"},
};

class RedirectTest : public testing::TestWithParam<RedirectCase> {};

// The list is built once, for the first URL: the redirect's target meets no
// blocking throttle, and the navigation goes on to commit it.
TEST_P(RedirectTest, TargetOfARedirectIsNotTestedAgain) {
  test_support::ScriptedURLLoader loader;
  loader.Answer(GetParam().first, content::NavigationResponse::Redirect(GURL(GetParam().target)));
  ChromeContentBrowserClient client;
  content::WebContentsImpl contents(client, &loader);

  NavigationRequest& navigation = contents.Navigate(contents.primary_main_frame(), GURL(GetParam().first));

  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()), kPlatformThrottles);
  EXPECT_EQ(navigation.state(), State::kDidCommit);
  EXPECT_EQ(contents.primary_main_frame().current_url(), GURL(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(Redirects, RedirectTest, testing::ValuesIn(kRedirectCases), test_support::CaseName());

class BlockingThrottleTest : public testing::Test {
 protected:
  ChromeContentBrowserClient client_;
  content::WebContentsImpl contents_{client_};
};

TEST_F(BlockingThrottleTest, TraceShowsTheBlockingThrottleFirst) {
  contents_.trace_log().SetEnabled(true);
  NavigationRequest navigation(contents_, contents_.primary_main_frame(), GURL("chrome://settings/"));
  // A throttle registered with the navigation before its list is built is
  // set aside and goes last; the blocking throttle still comes first.
  navigation.throttle_registry().AddThrottle(
      std::make_unique<test_support::ScriptedNavigationThrottle>(navigation.throttle_registry(), "EarlyThrottle"));
  contents_.trace_log().Clear();

  navigation.BeginNavigation();

  const Names added = test_support::AddedThrottles(contents_.trace_log());
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added.front(), kBlockingThrottle);
  EXPECT_EQ(std::count(added.begin(), added.end(), kBlockingThrottle), 1);
  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()).front(), kBlockingThrottle);
  EXPECT_EQ(ThrottleNames(navigation.throttle_registry()).back(), "EarlyThrottle");
  EXPECT_EQ(HookRuns(contents_.trace_log(), Event::kWillStartRequest), Names{kBlockingThrottle});
  EXPECT_EQ(contents_.histograms().GetSamples("Navigation.ThrottleCount"), std::vector<int>{6});
}

struct HookCase {
  const char* name;
  NavigationThrottle::ThrottleCheckResult (NavigationThrottle::*hook)();
  bool cancels;
};

void PrintTo(const HookCase& row, std::ostream* out) { *out << row.name; }

const HookCase kHookCases[] = {
    {"WillStartRequest", &NavigationThrottle::WillStartRequest, true},
    {"WillRedirectRequest", &NavigationThrottle::WillRedirectRequest, true},
    {"WillFailRequest", &NavigationThrottle::WillFailRequest, false},
    {"WillProcessResponse", &NavigationThrottle::WillProcessResponse, false},
    {"WillCommitWithoutUrlLoader", &NavigationThrottle::WillCommitWithoutUrlLoader, false},
};

class BlockingThrottleHookTest : public BlockingThrottleTest, public testing::WithParamInterface<HookCase> {};

TEST_P(BlockingThrottleHookTest, StartAndRedirectCancelOtherHooksProceed) {
  NavigationRequest navigation(contents_, contents_.primary_main_frame(), GURL("chrome://settings/"));
  TovanuBlockedChromeURLThrottle throttle(navigation.throttle_registry());

  const NavigationThrottle::ThrottleCheckResult result = (throttle.*GetParam().hook)();

  if (GetParam().cancels) {
    EXPECT_EQ(result.action(), 3);
    EXPECT_EQ(result.net_error_code(), -3);
    EXPECT_EQ(net::ErrorToShortString(result.net_error_code()), "ABORTED");
    EXPECT_FALSE(result.error_page_content().has_value());
  } else {
    EXPECT_EQ(result, NavigationThrottle::ThrottleCheckResult(NavigationThrottle::PROCEED, net::OK));
  }
  EXPECT_STREQ(throttle.GetNameForLogging(), "TovanuBlockedChromeURLThrottle");
  EXPECT_EQ(&throttle.navigation_handle(), &navigation);
}

INSTANTIATE_TEST_SUITE_P(Hooks, BlockingThrottleHookTest, testing::ValuesIn(kHookCases), test_support::CaseName());

}  // namespace
