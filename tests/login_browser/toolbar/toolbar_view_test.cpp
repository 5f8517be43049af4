/*
 * Checks which controls a browser window's toolbar creates, in which order and with which
 * visibility, and how they react to preferences, commands and width. ToolbarFixture builds a
 * profile, browser, browser view and toolbar and runs Init; its rows() turns the container's
 * children into ViewRow values that tests compare with expected lists. Tables drive the cases for
 * profile kinds, display modes and the tab-search button, while ToolbarLifeTest changes a toolbar
 * that is already up. Switches, country and features have to be set before the fixture, since the
 * controls are made during its construction. In normal windows the profile button exists but stays
 * hidden.
 */
#include "platform/chromium/toolbar/toolbar_view.hpp"

#include "platform/chromium/base/scoped_feature_list.hpp"
#include "platform/chromium/location_bar/location_bar_view.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/prefs/pref_names.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/tabs/tab_search_feature.hpp"
#include "platform/chromium/toolbar/avatar_toolbar_button.hpp"
#include "platform/chromium/toolbar/back_forward_button.hpp"
#include "platform/chromium/toolbar/home_button.hpp"
#include "platform/chromium/toolbar/overflow_button.hpp"
#include "platform/chromium/toolbar/pinned_toolbar_actions_container.hpp"
#include "platform/chromium/toolbar/reload_button.hpp"
#include "platform/chromium/toolbar/toolbar_features.hpp"
#include "platform/chromium/toolbar/toolbar_switches.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/window/browser.hpp"
#include "platform/chromium/window/browser_view.hpp"
#include "platform/chromium/window/command_updater.hpp"
#include "platform/chromium/window/fullscreen_allowed_pref.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scoped_command_line.hpp"
#include "tests/support/chromium/scoped_tab_search_state.hpp"
#include "tests/support/chromium/view_rows.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using test_support::ChildRows;
using test_support::ViewRow;

// A browser window's toolbar, initialised as the window does when its view
// is added to the widget.
class ToolbarFixture {
 public:
  // Each step needs the one before it: the browser is given the profile, the view is given the
  // browser, and the toolbar takes both. Init comes last and completes the toolbar. A profile that
  // the caller put in params is replaced by the fixture's own, so callers leave it out.
  ToolbarFixture(Profile::ProfileType profile_type, Browser::CreateParams params) : profile_(profile_type) {
    params.profile = &profile_;
    browser_.emplace(params);
    browser_view_.emplace(*browser_, fullscreen_allowed_);
    toolbar_.emplace(&*browser_, &*browser_view_);
    toolbar_->Init();
  }

  Profile& profile() { return profile_; }
  Browser& browser() { return *browser_; }
  ToolbarView& toolbar() { return *toolbar_; }
  // Lists the children of the toolbar's container view, not of the toolbar itself.
  std::vector<ViewRow> rows() const { return ChildRows(*toolbar_->container_view()); }

 private:
  // Destroyed in reverse order, toolbar first, so no object outlives one it was given a pointer or
  // reference to. The optionals let the constructor body fill in params before the browser is
  // made.
  Profile profile_;
  FullscreenAllowedPref fullscreen_allowed_{true};
  std::optional<Browser> browser_;
  std::optional<BrowserView> browser_view_;
  std::optional<ToolbarView> toolbar_;
};

const ViewRow kBack{"BackForwardButton", kToolbarBackButtonElementId, true};
const ViewRow kForward{"BackForwardButton", kToolbarForwardButtonElementId, true};
const ViewRow kReload{"ReloadButton", kReloadButtonElementId, true};
const ViewRow kHomeHidden{"HomeButton", kToolbarHomeButtonElementId, false};
const ViewRow kLocationBar{"LocationBarView", kLocationBarElementId, true};
const ViewRow kExtensions{"ExtensionsToolbarContainer", kToolbarExtensionsContainerElementId, true};
// A plain View without an id, so its place in the list is what identifies it as the divider.
const ViewRow kDivider{"View", {}, true};
const ViewRow kPinned{"PinnedToolbarActionsContainer", kPinnedToolbarActionsContainerElementId, true};
const ViewRow kBatterySaver{"BatterySaverButton", kToolbarBatterySaverButtonElementId, false};
const ViewRow kPerformance{"PerformanceInterventionButton", kToolbarPerformanceInterventionButtonElementId, false};
const ViewRow kMedia{"MediaToolbarButtonView", kToolbarMediaButtonElementId, false};
const ViewRow kAvatarHidden{"AvatarToolbarButton", kToolbarAvatarButtonElementId, false};
const ViewRow kOverflowHidden{"OverflowButton", kToolbarOverflowButtonElementId, false};

// Thirteen controls for regular and incognito profiles. The guest list below has eleven: it lacks
// the extensions container and the divider, and the rest keeps its order.
const std::vector<ViewRow> kNormalToolbar = {kBack,       kForward,      kReload,        kHomeHidden,   kLocationBar,
                                             kExtensions, kDivider,      kPinned,        kBatterySaver, kPerformance,
                                             kMedia,      kAvatarHidden, kOverflowHidden};
const std::vector<ViewRow> kGuestToolbar = {kBack,        kForward,      kReload,        kHomeHidden,
                                            kLocationBar, kPinned,       kBatterySaver,  kPerformance,
                                            kMedia,       kAvatarHidden, kOverflowHidden};

// Every profile kind with every value of the profile-button switch, and
// without it: the button is there, hidden, each time.
struct ProfileCase {
  const char* name;
  Profile::ProfileType profile_type;
  // Holds nullopt when the switch is not passed at all, which is a different case from passing it
  // with a value.
  std::optional<std::string> show_avatar_button;
  const std::vector<ViewRow>* rows;
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

// Three profile kinds times four switch states gives twelve cases. Within a profile kind all four
// expect the same rows, so the switch must have no effect on what is created or shown.
const ProfileCase kProfileCases[] = {
    {"RegularNoSwitch", Profile::ProfileType::kRegular, std::nullopt, &kNormalToolbar},
    {"RegularAlways", Profile::ProfileType::kRegular, "always", &kNormalToolbar},
    {"RegularIncognitoAndGuest", Profile::ProfileType::kRegular, "incognito-and-guest", &kNormalToolbar},
    {"RegularNever", Profile::ProfileType::kRegular, "never", &kNormalToolbar},
    {"IncognitoNoSwitch", Profile::ProfileType::kIncognito, std::nullopt, &kNormalToolbar},
    {"IncognitoAlways", Profile::ProfileType::kIncognito, "always", &kNormalToolbar},
    {"IncognitoIncognitoAndGuest", Profile::ProfileType::kIncognito, "incognito-and-guest", &kNormalToolbar},
    {"IncognitoNever", Profile::ProfileType::kIncognito, "never", &kNormalToolbar},
    {"GuestNoSwitch", Profile::ProfileType::kGuest, std::nullopt, &kGuestToolbar},
    {"GuestAlways", Profile::ProfileType::kGuest, "always", &kGuestToolbar},
    {"GuestIncognitoAndGuest", Profile::ProfileType::kGuest, "incognito-and-guest", &kGuestToolbar},
    {"GuestNever", Profile::ProfileType::kGuest, "never", &kGuestToolbar},
};

class ToolbarProfileTest : public ::testing::TestWithParam<ProfileCase> {
 protected:
  test_support::ScopedTabSearchState tab_search_;
};

TEST_P(ToolbarProfileTest, ProfileButtonIsCreatedAndHiddenAndNoAppMenuButtonExists) {
  const ProfileCase& c = GetParam();
  std::vector<std::string> args;
  // Builds one argument of the form --name=value, for instance with never as the value; without a
  // value the argument list stays empty.
  if (c.show_avatar_button) {
    args.push_back("--" + std::string(switches::kShowAvatarButton) + "=" + *c.show_avatar_button);
  }
  test_support::ScopedCommandLine command_line(args);

  ToolbarFixture fixture(c.profile_type, {.type = Browser::TYPE_NORMAL});

  EXPECT_EQ(fixture.toolbar().display_mode(), ToolbarView::DisplayMode::NORMAL);
  EXPECT_EQ(fixture.rows(), *c.rows);
  ASSERT_NE(fixture.toolbar().avatar_button(), nullptr);
  EXPECT_FALSE(fixture.toolbar().avatar_button()->GetVisible());
  EXPECT_EQ(fixture.toolbar().GetAppMenuButton(), nullptr);
  // The accessor and the search check different things: the first that the toolbar hands out no
  // app-menu button, the second that no view found under it carries the id either.
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kToolbarAppMenuButtonElementId).empty());
  // The location bar is initialised with the toolbar, and makes no bookmark
  // star or install-app icon here either.
  ASSERT_NE(fixture.toolbar().location_bar(), nullptr);
  EXPECT_TRUE(fixture.toolbar().location_bar()->IsInitialized());
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kBookmarkStarViewElementId).empty());
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kInstallPwaElementId).empty());
  EXPECT_TRUE(fixture.toolbar().initialized());
}

INSTANTIATE_TEST_SUITE_P(Profiles, ToolbarProfileTest, ::testing::ValuesIn(kProfileCases), test_support::CaseName());

// The other display modes are the platform's: neither holds a profile or
// an app-menu button.
struct ModeCase {
  const char* name;
  Browser::CreateParams params;
  ToolbarView::DisplayMode mode;
  std::vector<ViewRow> rows;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Popups and developer tools share one layout, the location bar with the pinned actions; installed
// web apps get the location bar with a CustomTabBarView, whether or not the app has a tab strip.
const ModeCase kModeCases[] = {
    {"Popup", {.type = Browser::TYPE_POPUP}, ToolbarView::DisplayMode::LOCATION, {kLocationBar, kPinned}},
    {"DevTools", {.type = Browser::TYPE_DEVTOOLS}, ToolbarView::DisplayMode::LOCATION, {kLocationBar, kPinned}},
    {"InstalledWebApp",
     {.type = Browser::TYPE_APP, .web_app = true},
     ToolbarView::DisplayMode::CUSTOM_TAB,
     {kLocationBar, {"CustomTabBarView", {}, true}}},
    {"InstalledWebAppWithTabStrip",
     {.type = Browser::TYPE_APP, .web_app = true, .web_app_has_tab_strip = true},
     ToolbarView::DisplayMode::CUSTOM_TAB,
     {kLocationBar, {"CustomTabBarView", {}, true}}},
};

class ToolbarModeTest : public ::testing::TestWithParam<ModeCase> {
 protected:
  test_support::ScopedTabSearchState tab_search_;
  test_support::ScopedCommandLine command_line_;
};

TEST_P(ToolbarModeTest, HasThePlatformsControlsForItsMode) {
  ToolbarFixture fixture(Profile::ProfileType::kRegular, GetParam().params);

  EXPECT_EQ(fixture.toolbar().display_mode(), GetParam().mode);
  EXPECT_EQ(fixture.rows(), GetParam().rows);
  // Here the button is not made at all, whereas in a normal window it exists and is hidden.
  EXPECT_EQ(fixture.toolbar().avatar_button(), nullptr);
  EXPECT_EQ(fixture.toolbar().GetAppMenuButton(), nullptr);
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kToolbarAvatarButtonElementId).empty());
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kToolbarAppMenuButtonElementId).empty());
  // Nor does its location bar, in a popup or an installed web app, make a
  // bookmark star or an install-app icon.
  ASSERT_NE(fixture.toolbar().location_bar(), nullptr);
  EXPECT_TRUE(fixture.toolbar().location_bar()->IsInitialized());
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kBookmarkStarViewElementId).empty());
  EXPECT_TRUE(test_support::FindViewsWithElementId(fixture.toolbar(), kInstallPwaElementId).empty());
  EXPECT_TRUE(fixture.toolbar().initialized());
}

INSTANTIATE_TEST_SUITE_P(Modes, ToolbarModeTest, ::testing::ValuesIn(kModeCases), test_support::CaseName());

// Where the toolbar's tab-search button comes from: the variations country,
// two features, a parameter and the switch that removes it. When it is
// there, nothing hides it.
struct TabSearchCase {
  const char* name;
  const char* country;
  std::vector<base::test::FeatureRefAndParams> enabled = {};
  std::vector<base::test::FeatureRef> disabled = {};
  bool remove_switch;
  bool has_button;
};

void PrintTo(const TabSearchCase& c, std::ostream* os) { *os << c.name; }

// Two routes lead to the button. With country us it comes by default, unless
// kLaunchedTabSearchToolbarButton is disabled; with kTabstripComboButton on it comes outside the
// us too, unless tab_search_toolbar_button is false. NotLaunchedButComboButton closes the first
// route and still expects a button, so one route is enough. The removal switch wins over both.
const TabSearchCase kTabSearchCases[] = {
    {.name = "OutsideTheUsByDefault", .country = "de", .remove_switch = false, .has_button = false},
    {.name = "NoCountry", .country = "", .remove_switch = false, .has_button = false},
    {.name = "InTheUs", .country = "us", .remove_switch = false, .has_button = true},
    {.name = "InTheUsWithTheSwitch", .country = "us", .remove_switch = true, .has_button = false},
    {.name = "InTheUsNotLaunched",
     .country = "us",
     .disabled = {features::kLaunchedTabSearchToolbarButton},
     .remove_switch = false,
     .has_button = false},
    {.name = "ComboButton",
     .country = "de",
     .enabled = {{features::kTabstripComboButton, {}}},
     .remove_switch = false,
     .has_button = true},
    {.name = "ComboButtonWithTheSwitch",
     .country = "de",
     .enabled = {{features::kTabstripComboButton, {}}},
     .remove_switch = true,
     .has_button = false},
    {.name = "ComboButtonWithoutToolbarButton",
     .country = "de",
     .enabled = {{features::kTabstripComboButton, {{"tab_search_toolbar_button", "false"}}}},
     .remove_switch = false,
     .has_button = false},
    {.name = "NotLaunchedButComboButton",
     .country = "us",
     .enabled = {{features::kTabstripComboButton, {{"tab_search_toolbar_button", "true"}}}},
     .disabled = {features::kLaunchedTabSearchToolbarButton},
     .remove_switch = false,
     .has_button = true},
};

class ToolbarTabSearchTest : public ::testing::TestWithParam<TabSearchCase> {};

TEST_P(ToolbarTabSearchTest, TabSearchButtonStandsInThePinnedActionsAndShows) {
  const TabSearchCase& c = GetParam();
  // Country, features and switch must be in place before the toolbar is built, because the choice
  // is made then; declared first, they also outlive the fixture.
  test_support::ScopedTabSearchState tab_search(c.country);
  base::test::ScopedFeatureList features;
  features.InitWithFeaturesAndParameters(c.enabled, c.disabled);
  test_support::ScopedCommandLine command_line(c.remove_switch ? std::vector<std::string>{"--remove-tabsearch-button"}
                                                               : std::vector<std::string>{});

  ToolbarFixture fixture(Profile::ProfileType::kRegular, {.type = Browser::TYPE_NORMAL});

  const PinnedToolbarActionsContainer* pinned = fixture.toolbar().pinned_toolbar_actions_container();
  ASSERT_NE(pinned, nullptr);
  if (c.has_button) {
    // A one-element list also proves that nothing else is pinned, and the accessor must return
    // that same object rather than another button.
    EXPECT_EQ(ChildRows(*pinned),
              (std::vector<ViewRow>{{"PinnedActionToolbarButton", kTabSearchButtonElementId, true}}));
    EXPECT_EQ(fixture.toolbar().tab_search_button(), pinned->children().front());
  } else {
    EXPECT_TRUE(pinned->children().empty());
    EXPECT_EQ(fixture.toolbar().tab_search_button(), nullptr);
  }
  EXPECT_FALSE(fixture.toolbar().avatar_button()->GetVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolbarTabSearchTest, ::testing::ValuesIn(kTabSearchCases), test_support::CaseName());

// Features that add a control in its place; the profile button stays
// hidden.
TEST(ToolbarFeatureTest, SplitTabsButtonFollowsTheBackForwardReloadAndHome) {
  test_support::ScopedTabSearchState tab_search;
  test_support::ScopedCommandLine command_line;
  base::test::ScopedFeatureList features(features::kSideBySide);
  ToolbarFixture fixture(Profile::ProfileType::kRegular, {.type = Browser::TYPE_NORMAL});
  const std::vector<ViewRow> rows = fixture.rows();
  // Guards the two index reads below. Rows 0 to 3 are back, forward, reload and home, so the new
  // button stands at 4 and moves the location bar from 4 to 5.
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[4], (ViewRow{"SplitTabsToolbarButton", kToolbarSplitTabsToolbarButtonElementId, true}));
  EXPECT_EQ(rows[5], kLocationBar);
  EXPECT_FALSE(fixture.toolbar().avatar_button()->GetVisible());
}

TEST(ToolbarFeatureTest, WithoutGlobalMediaControlsTheProfileButtonFollowsThePerformanceButton) {
  test_support::ScopedTabSearchState tab_search;
  test_support::ScopedCommandLine command_line;
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kGlobalMediaControls);
  ToolbarFixture fixture(Profile::ProfileType::kRegular, {.type = Browser::TYPE_NORMAL});
  // The normal list less the media button: 12 rows instead of 13, so the hidden profile button
  // directly follows the performance button.
  EXPECT_EQ(fixture.rows(),
            (std::vector<ViewRow>{kBack, kForward, kReload, kHomeHidden, kLocationBar, kExtensions, kDivider, kPinned,
                                  kBatterySaver, kPerformance, kAvatarHidden, kOverflowHidden}));
}

// Gives each test a fresh regular toolbar with no country and no switches set. fixture_ comes last
// so that the scoped state is there when it is built and still there when it is destroyed.
class ToolbarLifeTest : public ::testing::Test {
 protected:
  test_support::ScopedTabSearchState tab_search_;
  test_support::ScopedCommandLine command_line_;
  ToolbarFixture fixture_{Profile::ProfileType::kRegular, {.type = Browser::TYPE_NORMAL}};
};

TEST_F(ToolbarLifeTest, PreferenceWatchersShowAndHideHomeAndForwardWhileTheProfileButtonStaysHidden) {
  ToolbarView& toolbar = fixture_.toolbar();
  PrefService* prefs = fixture_.profile().GetPrefs();
  struct Step {
    std::string_view pref;
    bool value;
    bool home_visible;
    bool forward_visible;
  };
  // The steps build on each other and on a starting state of home hidden and forward shown. Home
  // on shows both; forward off leaves home alone; home off hides both; forward on brings back
  // forward alone; home on shows both again. Reordering or inserting a step therefore changes the
  // expected values of those after it.
  const Step steps[] = {
      {prefs::kShowHomeButton, true, true, true},    {prefs::kShowForwardButton, false, true, false},
      {prefs::kShowHomeButton, false, false, false}, {prefs::kShowForwardButton, true, false, true},
      {prefs::kShowHomeButton, true, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.pref) + (step.value ? " on" : " off"));
    // The result is checked right after the write, with nothing run in between, so the watchers
    // have to act within SetBoolean.
    prefs->SetBoolean(step.pref, step.value);
    EXPECT_EQ(toolbar.home_button()->GetVisible(), step.home_visible);
    EXPECT_EQ(toolbar.forward_button()->GetVisible(), step.forward_visible);
    EXPECT_FALSE(toolbar.avatar_button()->GetVisible());
  }
}

TEST_F(ToolbarLifeTest, PreferenceValuesAtInitialisationAreTakenAtOnce) {
  // The fixture's toolbar is already initialised when the body starts, so this test builds its own
  // set of objects. Both preferences are set to show the opposite of the usual state before Init,
  // and no later change arrives that a watcher could react to.
  Profile profile;
  profile.GetPrefs()->SetBoolean(prefs::kShowHomeButton, true);
  profile.GetPrefs()->SetBoolean(prefs::kShowForwardButton, false);
  Browser browser({.type = Browser::TYPE_NORMAL, .profile = &profile});
  FullscreenAllowedPref fullscreen_allowed(true);
  BrowserView browser_view(browser, fullscreen_allowed);
  ToolbarView toolbar(&browser, &browser_view);
  toolbar.Init();
  EXPECT_TRUE(toolbar.home_button()->GetVisible());
  EXPECT_FALSE(toolbar.forward_button()->GetVisible());
  EXPECT_FALSE(toolbar.avatar_button()->GetVisible());
}

// A command's enabled state reaches the button that carries its tag, and
// only its enabled state.
TEST_F(ToolbarLifeTest, CommandStateReachesTheButtonWithItsTag) {
  ToolbarView& toolbar = fixture_.toolbar();
  struct Tagged {
    views::Button* button;
    int command;
  };
  // The profile button is in the list although hidden: its enabled state follows its command just
  // the same.
  const Tagged tagged[] = {
      {toolbar.back_button(), IDC_BACK},
      {toolbar.forward_button(), IDC_FORWARD},
      {toolbar.reload_button(), IDC_RELOAD},
      {toolbar.home_button(), IDC_HOME},
      {toolbar.avatar_button(), IDC_SHOW_AVATAR_MENU},
  };
  for (const Tagged& each : tagged) {
    SCOPED_TRACE(each.command);
    EXPECT_EQ(each.button->tag(), each.command);
    const bool visible = each.button->GetVisible();
    fixture_.browser().command_controller()->UpdateCommandEnabled(each.command, false);
    // With one command off, all five buttons are looked at: the one with that command must be
    // disabled and the other four enabled. After IDC_HOME is turned off, for example, just the
    // home button is disabled.
    for (const Tagged& other : tagged) EXPECT_EQ(other.button->GetEnabled(), other.command != each.command);
    EXPECT_EQ(each.button->GetVisible(), visible);
    // Turned on again before the next pass, which expects the four other buttons to be enabled.
    fixture_.browser().command_controller()->UpdateCommandEnabled(each.command, true);
    EXPECT_TRUE(each.button->GetEnabled());
    EXPECT_EQ(each.button->GetVisible(), visible);
  }
  EXPECT_FALSE(toolbar.avatar_button()->GetVisible());
}

TEST_F(ToolbarLifeTest, AppMenuSeverityUpdatesFindNoButtonAndChangeNothing) {
  ToolbarView& toolbar = fixture_.toolbar();
  // A copy taken before the update; comparing it afterwards catches an added, removed or moved
  // control and a changed visibility.
  const std::vector<ViewRow> before = fixture_.rows();
  toolbar.app_menu_icon_controller()->SetUpgradeSeverity(AppMenuIconController::Severity::kHigh);
  EXPECT_EQ(toolbar.GetAppMenuButton(), nullptr);
  EXPECT_EQ(fixture_.rows(), before);
}

// The responsive toolbar shows the overflow button when the controls do
// not fit; it shows nothing else.
TEST_F(ToolbarLifeTest, OverflowButtonShowsOnlyWhenControlsDoNotFit) {
  ToolbarView& toolbar = fixture_.toolbar();
  // At 200 the controls do not fit and the overflow button appears; widening the same toolbar to
  // 1200 must hide it again, so its visibility has to follow the bounds in both directions.
  toolbar.SetBounds(0, 0, 200, 40);
  EXPECT_TRUE(toolbar.overflow_button()->GetVisible());
  EXPECT_FALSE(toolbar.avatar_button()->GetVisible());
  toolbar.SetBounds(0, 0, 1200, 40);
  EXPECT_FALSE(toolbar.overflow_button()->GetVisible());
  EXPECT_FALSE(toolbar.avatar_button()->GetVisible());
  // With room to spare the location bar grows past its minimum instead of leaving the width
  // unused.
  EXPECT_GT(toolbar.location_bar()->width(), LocationBarView::kMinimumWidth);
}

}  // namespace
