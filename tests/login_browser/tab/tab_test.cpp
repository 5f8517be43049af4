/*
 * Checks tabs that keep their close button hidden and stay open on a middle-button release, while
 * favicon, alert indicator, title, selection and the context menu's close commands go on working.
 * TabStripFixture puts a real TabStrip on top of a TabStripModel; the tests change the model or a
 * Tab directly, lay the tab out or send it a mouse release, then read back its flags, its child
 * views, the model and the strip's recorded calls. Three table-driven suites run one body per row.
 * Touch mode and command line must be set before the fixture is built, so that the strip is
 * created under them.
 */
#include "platform/chromium/tabs/tab.hpp"

#include "platform/chromium/base/user_action_tester.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/tabs/alert_indicator_button.hpp"
#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/tab_close_button.hpp"
#include "platform/chromium/tabs/tab_icon.hpp"
#include "platform/chromium/tabs/tab_menu_model.hpp"
#include "platform/chromium/tabs/tab_strip.hpp"
#include "platform/chromium/tabs/tab_strip_model.hpp"
#include "platform/chromium/views/label.hpp"
#include "platform/chromium/views/touch_ui_controller.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scoped_command_line.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A strip of three tabs, the first one active, as a window has it.
class TabStripFixture {
 public:
  // The digit is computed as '0' + i, so titles run from "Tab 0" to "Tab 9"; an eleventh tab would
  // get ':' instead of a number. The context menu cases compare these titles.
  explicit TabStripFixture(int tab_count = 3) {
    for (int i = 0; i < tab_count; ++i) {
      model_.AppendTab({.title = u"Tab " + std::u16string(1, static_cast<char16_t>(u'0' + i))}, i == 0);
    }
    // Built after the tabs are in the model, so the strip starts out with a view for each of them.
    // The controller gets plain pointers to the two members below.
    tab_strip_ = std::make_unique<TabStrip>(std::make_unique<TabStripController>(nullptr, &profile_, &model_));
  }

  TabStripModel& model() { return model_; }
  TabStrip& strip() { return *tab_strip_; }

 private:
  // The order of these members matters: they are destroyed in reverse, so the strip and its
  // controller go first, while the profile and model they point to still exist.
  Profile profile_;
  TabStripModel model_;
  std::unique_ptr<TabStrip> tab_strip_;
};

// How the tab under test is prepared. kActive uses tab 0 and the other kinds use tab 1, which
// stays inactive; kJustUnpinned is a pinned tab that gets a second, unpinned update.
enum class Kind { kActive, kInactive, kInactiveInActiveSplit, kPinned, kJustUnpinned, kClosing };

// Everything defaults to false, so an expectation of {} means that neither icon nor alert is shown
// and nothing is centred. The defaulted comparison lets one check cover all three flags.
struct Shown {
  bool center_icon = false;
  bool icon = false;
  bool alert = false;

  friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the three
// flags and not raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{center " << s.center_icon << ", icon " << s.icon << ", alert " << s.alert << "}";
}

// The defaults describe a tab with a favicon, no alert, no touch mode and no switch; a row names
// only what differs. Designated initializers must follow the declaration order, so moving a field
// means reordering the rows.
struct TabCase {
  const char* name;
  Kind kind;
  // Width inside the tab's horizontal insets; the test adds the insets on both sides to get the
  // outer width.
  int contents_width;
  bool touch = false;
  bool alert = false;
  bool favicon = true;
  bool hide_close_buttons_switch = false;
  // Shorter than a tab, as while the strip animates.
  bool short_tab = false;
  // For example, an active touch tab of 40 px keeps 24 for the close button and has 16 left, just
  // enough for the favicon; at 39 only 15 are left and it goes. An inactive tab of 31 px with an
  // alert gives 16 to the alert, and the remaining 15 are too few for the favicon.
  Shown shown;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

// Around the widths that decide: 16 px for a favicon (and, here, for the
// alert indicator), the close button's 16 px (24 px in touch mode) kept in
// an active tab without the switch, and the 68 px (100 px in touch mode)
// from which the platform would show an inactive tab's close button.
const TabCase kTabCases[] = {
    {.name = "ActiveWide",
     .kind = Kind::kActive,
     .contents_width = 168,
     .alert = true,
     .shown = {.icon = true, .alert = true}},
    {.name = "ActiveAt68", .kind = Kind::kActive, .contents_width = 68, .shown = {.icon = true}},
    {.name = "ActiveWithRoomForAlertOnly",
     .kind = Kind::kActive,
     .contents_width = 32,
     .alert = true,
     .shown = {.alert = true}},
    {.name = "ActiveWithSwitchHasRoomForBoth",
     .kind = Kind::kActive,
     .contents_width = 32,
     .alert = true,
     .hide_close_buttons_switch = true,
     .shown = {.icon = true, .alert = true}},
    {.name = "ActiveWithSwitchOnePixelShort",
     .kind = Kind::kActive,
     .contents_width = 31,
     .alert = true,
     .hide_close_buttons_switch = true,
     .shown = {.alert = true}},
    {.name = "ActiveNarrowDropsItsFavicon", .kind = Kind::kActive, .contents_width = 31, .shown = {}},
    {.name = "ActiveAt32KeepsItsFavicon", .kind = Kind::kActive, .contents_width = 32, .shown = {.icon = true}},
    {.name = "ActiveNarrowWithSwitchKeepsItsFavicon",
     .kind = Kind::kActive,
     .contents_width = 16,
     .hide_close_buttons_switch = true,
     .shown = {.icon = true}},
    {.name = "ActiveTouchAt40", .kind = Kind::kActive, .contents_width = 40, .touch = true, .shown = {.icon = true}},
    {.name = "ActiveTouchAt39", .kind = Kind::kActive, .contents_width = 39, .touch = true, .shown = {}},
    {.name = "ActiveTouchAt100",
     .kind = Kind::kActive,
     .contents_width = 100,
     .touch = true,
     .alert = true,
     .shown = {.icon = true, .alert = true}},
    {.name = "InactiveAt67", .kind = Kind::kInactive, .contents_width = 67, .shown = {.icon = true}},
    {.name = "InactiveAt68", .kind = Kind::kInactive, .contents_width = 68, .shown = {.icon = true}},
    {.name = "InactiveAt69",
     .kind = Kind::kInactive,
     .contents_width = 69,
     .alert = true,
     .shown = {.icon = true, .alert = true}},
    {.name = "InactiveTouchAt99",
     .kind = Kind::kInactive,
     .contents_width = 99,
     .touch = true,
     .shown = {.icon = true}},
    {.name = "InactiveTouchAt100",
     .kind = Kind::kInactive,
     .contents_width = 100,
     .touch = true,
     .shown = {.icon = true}},
    {.name = "InactiveWithSwitch",
     .kind = Kind::kInactive,
     .contents_width = 120,
     .hide_close_buttons_switch = true,
     .shown = {.icon = true}},
    {.name = "InactiveAt16", .kind = Kind::kInactive, .contents_width = 16, .shown = {.icon = true}},
    {.name = "InactiveAt16WithAlertOnly",
     .kind = Kind::kInactive,
     .contents_width = 16,
     .alert = true,
     .favicon = false,
     .shown = {.alert = true}},
    {.name = "InactiveAt31WithBoth",
     .kind = Kind::kInactive,
     .contents_width = 31,
     .alert = true,
     .shown = {.alert = true}},
    {.name = "InactiveAt32WithBoth",
     .kind = Kind::kInactive,
     .contents_width = 32,
     .alert = true,
     .shown = {.icon = true, .alert = true}},
    {.name = "NarrowInactiveShowsItsAlertCentred",
     .kind = Kind::kInactive,
     .contents_width = 15,
     .alert = true,
     .shown = {.center_icon = true, .alert = true}},
    {.name = "NarrowInactiveShowsItsFaviconCentred",
     .kind = Kind::kInactive,
     .contents_width = 15,
     .shown = {.center_icon = true, .icon = true}},
    {.name = "NarrowInactiveWithNothingToShow",
     .kind = Kind::kInactive,
     .contents_width = 8,
     .favicon = false,
     .shown = {.center_icon = true}},
    {.name = "NarrowClosingTabIsNotCentred", .kind = Kind::kClosing, .contents_width = 8, .shown = {.icon = true}},
    {.name = "InactiveInActiveSplitKeepsCloseRoom",
     .kind = Kind::kInactiveInActiveSplit,
     .contents_width = 31,
     .shown = {}},
    {.name = "InactiveOutsideASplitAt31", .kind = Kind::kInactive, .contents_width = 31, .shown = {.icon = true}},
    {.name = "PinnedWithAlert", .kind = Kind::kPinned, .contents_width = 24, .alert = true, .shown = {.alert = true}},
    {.name = "PinnedWithFavicon", .kind = Kind::kPinned, .contents_width = 24, .shown = {.icon = true}},
    {.name = "PinnedWideWithAlert",
     .kind = Kind::kPinned,
     .contents_width = 120,
     .alert = true,
     .shown = {.alert = true}},
    {.name = "JustUnpinnedKeepsThePinnedLayout",
     .kind = Kind::kJustUnpinned,
     .contents_width = 120,
     .alert = true,
     .shown = {.alert = true}},
    {.name = "TooShortShowsNothing",
     .kind = Kind::kInactive,
     .contents_width = 120,
     .alert = true,
     .short_tab = true,
     .shown = {}},
};

class TabIconVisibilityTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabIconVisibilityTest, NoCloseButtonAndThePlatformsFaviconAndAlertRules) {
  const TabCase& c = GetParam();
  // Both scoped settings are declared before the fixture, so they are in force while the strip is
  // built and, being destroyed in reverse order, until it is gone.
  ui::TouchUiController::TouchUiScoperForTesting touch_ui(c.touch);
  test_support::ScopedCommandLine command_line(
      c.hide_close_buttons_switch ? std::vector<std::string>{"--hide-tab-close-buttons"} : std::vector<std::string>{});
  TabStripFixture fixture;
  const int index = c.kind == Kind::kActive ? 0 : 1;
  TabRendererData data{.title = u"Page", .show_icon = c.favicon};
  if (c.alert) data.alert_state = {TabAlertState::kAudioPlaying};
  // A just unpinned tab has to be pinned first; the update further down then takes the pin away.
  data.pinned = c.kind == Kind::kPinned || c.kind == Kind::kJustUnpinned;
  if (c.kind == Kind::kInactiveInActiveSplit) {
    // The active tab and this one stand side by side.
    fixture.model().SetTabDataAt(0, {.title = u"Beside", .split = 7});
    // Sharing the split value with the active tab 0 is what puts this inactive tab in the active
    // split. At 31 px it then loses its favicon, since 31 - 16 leaves 15, while the same width
    // outside a split keeps it.
    data.split = 7;
  }
  fixture.model().SetTabDataAt(index, data);
  // Two updates are needed because the case is about the change: a tab 120 px wide that was pinned
  // a moment ago is still expected to show its alert alone, as a pinned one does.
  if (c.kind == Kind::kJustUnpinned) {
    data.pinned = false;
    fixture.model().SetTabDataAt(index, data);
  }
  Tab* tab = fixture.strip().tab_at(index);
  // Must come before the bounds are set. SetBounds lays the tab out, and a tab of 8 px that is not
  // yet closing would be centred there and, as AClosingTabKeepsItsIconCentred shows, stay so once
  // closing.
  if (c.kind == Kind::kClosing) tab->set_closing(true);

  const int height = GetLayoutConstant(TAB_HEIGHT) - (c.short_tab ? 1 : 0);
  tab->SetBounds(0, 0, c.contents_width + 2 * Tab::kHorizontalInset, height);
  tab->Layout();

  // Guards the table itself: if the insets changed, the rows would no longer test the widths they
  // name.
  EXPECT_EQ(tab->GetContentsBounds().width, c.contents_width);
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ((Shown{tab->center_icon(), tab->showing_icon(), tab->showing_alert_indicator()}), c.shown);
  EXPECT_FALSE(tab->showing_close_button());
  EXPECT_FALSE(tab->close_button()->GetVisible());
  // The layout places the close button only when the update asked for it.
  EXPECT_TRUE(tab->close_button()->bounds().IsEmpty());
  // The flags record what the layout decided; these checks make sure the child views were switched
  // to match.
  EXPECT_EQ(tab->icon()->GetVisible(), c.shown.icon);
  EXPECT_EQ(tab->alert_indicator_button()->GetVisible(), c.shown.alert);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabIconVisibilityTest, ::testing::ValuesIn(kTabCases), test_support::CaseName());

TEST(TabCloseButtonTest, ANewTabHasItsCloseButtonHiddenBeforeAnyLayout) {
  TabStripFixture fixture(/*tab_count=*/1);
  // Constructed directly, with no data, bounds or layout, so the hidden button can only be the
  // constructor's doing. Declared after the fixture, the tab is destroyed before the strip it
  // points to.
  Tab tab(&fixture.strip());
  ASSERT_NE(tab.close_button(), nullptr);
  EXPECT_EQ(tab.close_button()->parent(), &tab);
  EXPECT_FALSE(tab.close_button()->GetVisible());
  EXPECT_FALSE(tab.showing_close_button());
}

TEST(TabCloseButtonTest, HiddenFromConstructionAndAfterEveryChange) {
  TabStripFixture fixture(/*tab_count=*/2);
  Tab* tab = fixture.strip().tab_at(1);
  EXPECT_FALSE(tab->close_button()->GetVisible());
  EXPECT_FALSE(tab->showing_close_button());
  // Covers widths above, at and below the 68 px threshold, then a wide one again, so that growing
  // from a narrow layout is covered too.
  for (const int contents_width : {200, 68, 16, 300}) {
    tab->SetBounds(0, 0, contents_width + 2 * Tab::kHorizontalInset, GetLayoutConstant(TAB_HEIGHT));
    fixture.model().ActivateTabAt(contents_width % 2 == 0 ? 1 : 0);
    EXPECT_FALSE(tab->close_button()->GetVisible()) << contents_width;
    // Forces the button visible so that the layout has to hide it again; without this the next
    // check would pass even if Layout left visibility alone.
    tab->close_button()->SetVisible(true);
    tab->Layout();
    EXPECT_FALSE(tab->close_button()->GetVisible()) << contents_width;
    EXPECT_TRUE(tab->close_button()->bounds().IsEmpty()) << contents_width;
  }
}

// The button is never shown, but keeps the platform's press handler: were
// it reached, it would record its user action and close its tab.
TEST(TabCloseButtonTest, KeepsThePlatformsPressHandler) {
  TabStripFixture fixture;
  // Has to exist before the release is sent, as it collects the actions recorded from then on.
  base::UserActionTester user_actions;
  Tab* tab = fixture.strip().tab_at(1);
  ASSERT_FALSE(tab->close_button()->GetVisible());
  // Sent straight to the button, because a hidden view gets no mouse events through the tab.
  tab->close_button()->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_LEFT_MOUSE_BUTTON));
  EXPECT_EQ(user_actions.actions(), std::vector<std::string>{"CloseTab_NoAlertIndicator"});
  EXPECT_EQ(fixture.strip().slot_calls(), std::vector<std::string>{"CloseTab 1"});
  // One tab fewer than the fixture's three: the call went through to the model and was not merely
  // recorded.
  EXPECT_EQ(fixture.model().count(), 2);
}

// A closing tab keeps drawing its icon centred while it animates out, even
// once it has room again.
TEST(TabLayoutTest, AClosingTabKeepsItsIconCentred) {
  TabStripFixture fixture;
  Tab* tab = fixture.strip().tab_at(1);
  tab->SetBounds(0, 0, 8 + 2 * Tab::kHorizontalInset, GetLayoutConstant(TAB_HEIGHT));
  // The rest means nothing unless the narrow layout centred the icon first. No Layout call is
  // needed, since SetBounds has already run one.
  ASSERT_TRUE(tab->center_icon());
  tab->set_closing(true);
  tab->SetBounds(0, 0, 120 + 2 * Tab::kHorizontalInset, GetLayoutConstant(TAB_HEIGHT));
  EXPECT_TRUE(tab->center_icon());
  EXPECT_TRUE(tab->showing_icon());
  EXPECT_FALSE(tab->showing_close_button());
  EXPECT_FALSE(tab->close_button()->GetVisible());
  // A tab that is not closing has the flag cleared at once.
  tab->set_closing(false);
  // The bounds stay the same here, so the layout is asked for explicitly; at 120 px it finds room
  // and drops the centring.
  tab->Layout();
  EXPECT_FALSE(tab->center_icon());
}

TEST(TabLayoutTest, TitleRunsToTheContentsEdgeOrToTheAlertIndicator) {
  TabStripFixture fixture(/*tab_count=*/2);
  Tab* tab = fixture.strip().tab_at(0);
  // This is the outer width, insets included, unlike the contents widths used above.
  tab->SetBounds(0, 0, 200, GetLayoutConstant(TAB_HEIGHT));
  const gfx::Rect contents = tab->GetContentsBounds();
  // Tab 0 is active, and an active tab reserves close button room when choosing its icons, yet the
  // title is expected to run through that room to the edge.
  EXPECT_EQ(tab->title()->bounds().right(), contents.right());
  // Goes to the tab directly, past the model, and has to bring about a new layout by itself, as
  // none is requested before the positions are read.
  tab->SetData({.title = u"Playing", .alert_state = {TabAlertState::kAudioPlaying}});
  EXPECT_EQ(tab->alert_indicator_button()->bounds().right(), contents.right());
  EXPECT_EQ(tab->title()->bounds().right(), tab->alert_indicator_button()->x() - Tab::kTitleSpacing);
}

// Releases by button: only the middle button alone is given up, right
// after the drag ends; the left button keeps the platform's selection.
struct ReleaseCase {
  const char* name;
  // Mouse buttons and modifier keys combined in one mask, handed to the event unchanged.
  int flags;
  // Tabs 0 and 1 selected, 1 active, before the release on tab 1; else tab
  // 1 alone.
  bool several_selected;
  // The complete list of recorded calls in order, so an unexpected CloseTab entry fails the case
  // as well.
  std::vector<std::string> calls;
  std::vector<int> selection;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

// SelectTab is expected only for the left button by itself: with tabs 0 and 1 selected it narrows
// the selection to {1}. Shift, Command or a second button held with it leaves {0, 1} as it was.
// Rows are positional, so they depend on the field order.
const ReleaseCase kReleaseCases[] = {
    {"Middle", ui::EF_MIDDLE_MOUSE_BUTTON, false, {"EndDrag"}, {1}},
    {"MiddleWithSeveralSelected", ui::EF_MIDDLE_MOUSE_BUTTON, true, {"EndDrag"}, {0, 1}},
    {"MiddleWithShift", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_SHIFT_DOWN, true, {"EndDrag"}, {0, 1}},
    {"MiddleAndLeft", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_LEFT_MOUSE_BUTTON, true, {"EndDrag"}, {0, 1}},
    {"Right", ui::EF_RIGHT_MOUSE_BUTTON, true, {"EndDrag"}, {0, 1}},
    {"Back", ui::EF_BACK_MOUSE_BUTTON, true, {"EndDrag"}, {0, 1}},
    {"Left", ui::EF_LEFT_MOUSE_BUTTON, false, {"EndDrag", "SelectTab 1"}, {1}},
    {"LeftWithSeveralSelected", ui::EF_LEFT_MOUSE_BUTTON, true, {"EndDrag", "SelectTab 1"}, {1}},
    {"LeftWithShift", ui::EF_LEFT_MOUSE_BUTTON | ui::EF_SHIFT_DOWN, true, {"EndDrag"}, {0, 1}},
    {"LeftWithCommand", ui::EF_LEFT_MOUSE_BUTTON | ui::EF_COMMAND_DOWN, true, {"EndDrag"}, {0, 1}},
};

class TabReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(TabReleaseTest, MiddleReleaseLeavesTheTabOpen) {
  const ReleaseCase& c = GetParam();
  TabStripFixture fixture;
  if (c.several_selected) {
    fixture.model().ActivateTabAt(0);
    // Toggling adds tab 1 to the selection and makes it active; activating it would have left it
    // selected alone.
    fixture.model().ToggleSelectionAt(1);
  } else {
    fixture.model().ActivateTabAt(1);
  }
  Tab* tab = fixture.strip().tab_at(1);

  tab->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, c.flags));

  // The setup above goes through the model and adds nothing to this list, so it holds just what
  // the release caused.
  EXPECT_EQ(fixture.strip().slot_calls(), c.calls);
  EXPECT_EQ(fixture.model().count(), 3);
  // The strip is counted as well as the model, so that a view removed on its own would be noticed.
  EXPECT_EQ(fixture.strip().GetTabCount(), 3);
  EXPECT_EQ(std::vector<int>(fixture.model().selection().begin(), fixture.model().selection().end()), c.selection);
}

INSTANTIATE_TEST_SUITE_P(Releases, TabReleaseTest, ::testing::ValuesIn(kReleaseCases), test_support::CaseName());

// The tab's context menu still closes tabs.
struct CloseCommandCase {
  const char* name;
  TabStripModel::ContextMenuCommand command;
  const char* user_action;
  // Titles left, in order, after the command has run on tab 1 of four. Closing to the right, for
  // instance, removes "Tab 2" and "Tab 3" and keeps "Tab 1" itself.
  std::vector<std::u16string> remaining;
};

void PrintTo(const CloseCommandCase& c, std::ostream* os) { *os << c.name; }

const CloseCommandCase kCloseCommandCases[] = {
    {"CloseTab", TabStripModel::CommandCloseTab, "TabContextMenu_CloseTab", {u"Tab 0", u"Tab 2", u"Tab 3"}},
    {"CloseOtherTabs", TabStripModel::CommandCloseOtherTabs, "TabContextMenu_CloseOtherTabs", {u"Tab 1"}},
    {"CloseTabsToRight",
     TabStripModel::CommandCloseTabsToRight,
     "TabContextMenu_CloseTabsToRight",
     {u"Tab 0", u"Tab 1"}},
};

class TabContextMenuTest : public ::testing::TestWithParam<CloseCommandCase> {};

TEST_P(TabContextMenuTest, CloseItemsStillCloseTabsAfterAMiddleClickDidNot) {
  const CloseCommandCase& c = GetParam();
  TabStripFixture fixture(/*tab_count=*/4);
  base::UserActionTester user_actions;
  Tab* tab = fixture.strip().tab_at(1);
  tab->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_MIDDLE_MOUSE_BUTTON));
  // Stops here if the middle release closed a tab, because the remaining titles would then be
  // wrong for a reason unrelated to the menu.
  ASSERT_EQ(fixture.model().count(), 4);

  TabMenuModel menu = fixture.strip().CreateTabMenuModel(tab);
  EXPECT_TRUE(menu.IsCommandIdEnabled(c.command));
  menu.ExecuteCommand(c.command);

  std::vector<std::u16string> titles;
  // Titles are compared and not just the count, which would also match if the wrong tabs had been
  // closed.
  for (int i = 0; i < fixture.model().count(); ++i) titles.push_back(fixture.model().GetTabDataAt(i).title);
  EXPECT_EQ(titles, c.remaining);
  EXPECT_EQ(fixture.strip().GetTabCount(), fixture.model().count());
  // The tester was already listening during the middle release, so a single entry also shows that
  // the release recorded no action.
  EXPECT_EQ(user_actions.actions(), std::vector<std::string>{c.user_action});
}

INSTANTIATE_TEST_SUITE_P(Commands, TabContextMenuTest, ::testing::ValuesIn(kCloseCommandCases),
                         test_support::CaseName());

}  // namespace
