/*
 * Checks which children the tab strip region holds, in which order, and how the layout places
 * them, for combinations of country, switches, features and browser type. RegionFixture builds a
 * profile, an optional browser, a tab model and the region around them; RegionChildren then
 * flattens the region's children into comparable rows. The parameterized test matches those rows
 * with a table of expected lists, while the layout tests give the region real bounds and measure
 * the gap that the hidden new-tab button leaves. Country, switches and features have to be in
 * force before a fixture is built, because the region picks its children during construction.
 */
#include "platform/chromium/tabs/tab_strip_region_view.hpp"

#include "platform/chromium/base/scoped_feature_list.hpp"
#include "platform/chromium/commerce/commerce_feature_list.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/menus/tab_strip_strings.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/tabs/frame_grab_handle.hpp"
#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/tab_features.hpp"
#include "platform/chromium/tabs/tab_search_container.hpp"
#include "platform/chromium/tabs/tab_search_feature.hpp"
#include "platform/chromium/tabs/tab_strip.hpp"
#include "platform/chromium/tabs/tab_strip_control_button.hpp"
#include "platform/chromium/tabs/tab_strip_model.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/views/touch_ui_controller.hpp"
#include "platform/chromium/window/browser.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chromium/scoped_command_line.hpp"
#include "tests/support/chromium/scoped_tab_search_state.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One child of the region as the tests see it.
struct RegionChild {
  std::string class_name;
  ui::ElementIdentifier id = {};
  bool visible = true;
  bool ignored_by_layout = false;
  // True when the child has a layer that does not fill its bounds opaquely; a child without a
  // layer and one with an opaque layer both give false.
  bool non_opaque_layer = false;
  // The room the layout keeps after the child, if it has margins.
  std::optional<int> trailing_margin = std::nullopt;
  // Where the layout puts the child across the region, if the child says.
  std::optional<views::LayoutAlignment> cross_axis = std::nullopt;

  friend bool operator==(const RegionChild&, const RegionChild&) = default;
};

std::ostream& operator<<(std::ostream& os, const RegionChild& c) {
  return os << "{" << c.class_name << ", " << c.id << (c.visible ? ", shown" : ", hidden")
            << (c.ignored_by_layout ? ", ignored by layout" : "") << (c.non_opaque_layer ? ", own layer" : "")
            << (c.trailing_margin ? ", trailing margin " + std::to_string(*c.trailing_margin) : "")
            << (c.cross_axis ? ", cross-axis alignment " + std::to_string(static_cast<int>(*c.cross_axis)) : "") << "}";
}

std::vector<RegionChild> RegionChildren(const TabStripRegionView& region) {
  std::vector<RegionChild> rows;
  for (const views::View* child : region.children()) {
    // The margins and the cross-axis alignment come back as pointers that are null when the
    // property was not set. Such a child gets nullopt, which keeps "no margins" apart from margins
    // whose right side is 0.
    rows.push_back(
        {.class_name = child->GetClassName(),
         .id = child->GetProperty(views::kElementIdentifierKey),
         .visible = child->GetVisible(),
         .ignored_by_layout = child->GetProperty(views::kViewIgnoredByLayoutKey),
         .non_opaque_layer = child->layer() != nullptr && !child->layer()->fills_bounds_opaquely(),
         .trailing_margin = child->GetProperty(views::kMarginsKey)
                                ? std::optional<int>(child->GetProperty(views::kMarginsKey)->right())
                                : std::nullopt,
         .cross_axis = child->GetProperty(views::kCrossAxisAlignmentKey)
                           ? std::optional<views::LayoutAlignment>(*child->GetProperty(views::kCrossAxisAlignmentKey))
                           : std::nullopt});
  }
  return rows;
}

// The tab strip keeps room after it for the new-tab button, shown or not;
// tab search keeps the strip's spacing after it.
const int kNewTabButtonRoom = TabStripControlButton::kWidth + GetLayoutConstant(TAB_STRIP_PADDING);
// The room is worked out once at program start with the mouse-size button width, so the touch test
// computes its own margin. These constants and the case table copy one another's values and are
// initialised from top to bottom, so their order matters.
const RegionChild kTabStrip{.class_name = "TabStrip", .trailing_margin = kNewTabButtonRoom};
// Without a new-tab button the strip has no margin property at all, so the expected value is
// nullopt and not 0.
const RegionChild kTabStripWithoutNewTabButton{.class_name = "TabStrip"};
// The layout skips this button, so it takes no room of its own; the free space beside the tabs
// comes from the strip's trailing margin.
const RegionChild kNewTabButtonHidden{.class_name = "TabStripControlButton",
                                      .id = kNewTabButtonElementId,
                                      .visible = false,
                                      .ignored_by_layout = true,
                                      .non_opaque_layer = true};
const RegionChild kGrabHandle{.class_name = "FrameGrabHandle"};
const RegionChild kTabSearchHidden{.class_name = "TabSearchContainer",
                                   .visible = false,
                                   .trailing_margin = GetLayoutConstant(TAB_STRIP_PADDING),
                                   .cross_axis = views::LayoutAlignment::kCenter};
// In front of the strip, tab search is taken out of the layout, gets its own non-opaque layer and
// has no margin.
const RegionChild kTabSearchBeforeHidden{.class_name = "TabSearchContainer",
                                         .visible = false,
                                         .ignored_by_layout = true,
                                         .non_opaque_layer = true,
                                         .cross_axis = views::LayoutAlignment::kCenter};
const RegionChild kProductSpecifications{.class_name = "ProductSpecificationsButton",
                                         .cross_axis = views::LayoutAlignment::kCenter};
const RegionChild kProductSpecificationsBefore{.class_name = "ProductSpecificationsButton",
                                               .ignored_by_layout = true,
                                               .non_opaque_layer = true,
                                               .cross_axis = views::LayoutAlignment::kCenter};
const RegionChild kActionContainer{.class_name = "TabStripActionContainer",
                                   .cross_axis = views::LayoutAlignment::kStart};

enum class BrowserKind { kNone, kNormal, kWebApp, kWebAppWithoutNewTabButton };

struct RegionCase {
  const char* name;
  const char* country = "";
  std::vector<std::string> switches = {};
  std::vector<base::test::FeatureRefAndParams> enabled = {};
  BrowserKind browser = BrowserKind::kNormal;
  // Gives the platform's trailing-position test the answer false, which only
  // a test can: the only way to reach tab search before the tab strip.
  bool trailing_answer_false = false;
  // The before-the-tab-strip flag the region decides on.
  bool before = false;
  std::vector<RegionChild> children;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

// The child after the grab handle shows what was chosen. By default it is the hidden tab search;
// country us or the combo-button feature puts the action container there, and the combo button
// with tab_search_toolbar_button set to false goes back to tab search. The removal switch leaves
// neither. Product specifications adds a button before tab search, but with country us the action
// container stands there alone. Web apps and a region without a browser end at the grab handle.
const RegionCase kRegionCases[] = {
    {.name = "DefaultFeatures", .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kTabSearchHidden}},
    {.name = "CountryUs", .country = "us", .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kActionContainer}},
    {.name = "RemoveTabSearchSwitch",
     .switches = {"--remove-tabsearch-button"},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    {.name = "RemoveTabSearchSwitchInTheUs",
     .country = "us",
     .switches = {"--remove-tabsearch-button"},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    {.name = "ComboButton",
     .enabled = {{features::kTabstripComboButton, {}}},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kActionContainer}},
    {.name = "ComboButtonWithoutToolbarButton",
     .enabled = {{features::kTabstripComboButton, {{"tab_search_toolbar_button", "false"}}}},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kTabSearchHidden}},
    {.name = "ProductSpecifications",
     .enabled = {{commerce::kProductSpecifications, {}}},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kProductSpecifications, kTabSearchHidden}},
    {.name = "ProductSpecificationsInTheUs",
     .country = "us",
     .enabled = {{commerce::kProductSpecifications, {}}},
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kActionContainer}},
    {.name = "ScrollableTabStrip",
     .enabled = {{features::kScrollableTabStrip, {}}},
     .children = {{.class_name = "TabStripScrollContainer", .trailing_margin = kNewTabButtonRoom},
                  kNewTabButtonHidden,
                  kGrabHandle,
                  kTabSearchHidden}},
    {.name = "InstalledWebApp",
     .browser = BrowserKind::kWebApp,
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    {.name = "InstalledWebAppWithoutNewTabButton",
     .browser = BrowserKind::kWebAppWithoutNewTabButton,
     .children = {kTabStripWithoutNewTabButton, kGrabHandle}},
    {.name = "NoBrowser", .browser = BrowserKind::kNone, .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    {.name = "TabSearchBeforeTheTabStrip",
     .trailing_answer_false = true,
     .before = true,
     .children = {kTabSearchBeforeHidden, kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    // Tab search in the toolbar keeps the flag false, the trailing answer
    // notwithstanding; the switch sets it, but no container is made.
    {.name = "TrailingAnswerFalseInTheUs",
     .country = "us",
     .trailing_answer_false = true,
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle, kActionContainer}},
    {.name = "TrailingAnswerFalseInTheUsWithTheSwitch",
     .country = "us",
     .switches = {"--remove-tabsearch-button"},
     .trailing_answer_false = true,
     .before = true,
     .children = {kTabStrip, kNewTabButtonHidden, kGrabHandle}},
    {.name = "TabSearchAndProductSpecificationsBeforeTheTabStrip",
     .enabled = {{commerce::kProductSpecifications, {}}},
     .trailing_answer_false = true,
     .before = true,
     .children = {kTabSearchBeforeHidden, kProductSpecificationsBefore, kTabStrip, kNewTabButtonHidden, kGrabHandle}},
};

// A window's tab strip with its tabs, and the region built around it.
class RegionFixture {
 public:
  explicit RegionFixture(BrowserKind kind, int tab_count = 1) {
    if (kind != BrowserKind::kNone) {
      browser_.emplace(
          Browser::CreateParams{.type = kind == BrowserKind::kNormal ? Browser::TYPE_NORMAL : Browser::TYPE_APP,
                                .web_app = kind != BrowserKind::kNormal,
                                .profile = &profile_,
                                .web_app_has_tab_strip = kind != BrowserKind::kNormal,
                                .web_app_hides_new_tab_button = kind == BrowserKind::kWebAppWithoutNewTabButton});
    }
    for (int i = 0; i < tab_count; ++i) model_.AppendTab({.title = u"Tab"}, false);
    // The controller receives plain pointers to the fixture's own members, so the fixture must
    // stay at its address while the region lives.
    auto tab_strip = std::make_unique<TabStrip>(
        std::make_unique<TabStripController>(browser_ ? &*browser_ : nullptr, &profile_, &model_));
    region_ = std::make_unique<TabStripRegionView>(std::move(tab_strip));
  }

  TabStripRegionView& region() { return *region_; }

 private:
  // The order of the members is the order of lifetime: region_ is last and so is destroyed first,
  // while the model, the browser and the profile that its controller was given still exist.
  Profile profile_;
  std::optional<Browser> browser_;
  TabStripModel model_;
  std::unique_ptr<TabStripRegionView> region_;
};

class TabStripRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(TabStripRegionTest, ChildrenInOrderWithNewTabButtonAndTabSearchHidden) {
  const RegionCase& c = GetParam();
  // All settings go in before the fixture, since the region decides on its children while it is
  // built. As locals declared earlier they are also destroyed after it, so the region does not
  // outlive them.
  test_support::ScopedTabSearchState tab_search(c.country);
  if (c.trailing_answer_false) tabs::SetTabSearchTrailingTabstripForTesting(false);
  base::test::ScopedFeatureList features;
  features.InitWithFeaturesAndParameters(c.enabled, {});
  test_support::ScopedCommandLine command_line(c.switches);

  RegionFixture fixture(c.browser);
  TabStripRegionView& region = fixture.region();

  EXPECT_EQ(RegionChildren(region), c.children);
  // Checked apart from the children, because the flag can be true with no tab search to show for
  // it, as in TrailingAnswerFalseInTheUsWithTheSwitch.
  EXPECT_EQ(region.render_tab_search_before_tab_strip(), c.before);
  EXPECT_EQ(region.GetProperty(views::kElementIdentifierKey), kTabStripRegionElementId);
  // Asserted first because the flex property is read through this pointer. The order must be 1 in
  // all cases, with a plain strip as with a scroll container.
  ASSERT_NE(region.tab_strip_container(), nullptr);
  const views::FlexSpecification* flex = region.tab_strip_container()->GetProperty(views::kFlexBehaviorKey);
  ASSERT_NE(flex, nullptr);
  EXPECT_EQ(flex->order, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabStripRegionTest, ::testing::ValuesIn(kRegionCases), test_support::CaseName());

// Sets up no country and no switches for the tests below. The members exist before a test body
// runs, so they are in force when its fixture is built.
class TabStripRegionLayoutTest : public ::testing::Test {
 protected:
  test_support::ScopedTabSearchState tab_search_;
  test_support::ScopedCommandLine command_line_;
};

// Many tabs fill the strip, and still the room of the hidden new-tab
// button stays free between the tabs and the grab handle.
TEST_F(TabStripRegionLayoutTest, HiddenNewTabButtonStillCountsInTheTrailingMargin) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    // Declared before the fixture, so the region is built in this mode and is gone before the mode
    // is restored.
    ui::TouchUiController::TouchUiScoperForTesting touch_ui(touch);
    // Twelve tabs want more width than the region's 900 can give, which the preferred-size check
    // below confirms; a strip that fitted would not test the squeeze.
    RegionFixture fixture(BrowserKind::kNormal, /*tab_count=*/12);
    TabStripRegionView& region = fixture.region();
    region.SetBounds(0, 0, 900, 40);
    ASSERT_NE(region.new_tab_button(), nullptr);

    const int button_width = touch ? TabStripControlButton::kTouchWidth : TabStripControlButton::kWidth;
    const int margin = button_width + GetLayoutConstant(TAB_STRIP_PADDING);
    const gfx::Insets* insets = region.tab_strip_container()->GetProperty(views::kMarginsKey);
    ASSERT_NE(insets, nullptr);
    EXPECT_EQ(insets->right(), margin);

    const gfx::Rect tabs = region.tab_strip_container()->bounds();
    const gfx::Rect grab = region.reserved_grab_handle_space()->bounds();
    // The strip has some width but less than it would like, so it really was shrunk, and the
    // handle still starts a full margin after it.
    EXPECT_GT(tabs.width, 0);
    EXPECT_LT(tabs.width, region.tab_strip_container()->GetPreferredSize().width);
    EXPECT_EQ(grab.x, tabs.right() + margin);
    EXPECT_GE(grab.width, FrameGrabHandle::kMinimumWidth);

    // The gap holds the new-tab button, hidden, and nothing that shows.
    const gfx::Rect gap{tabs.right(), 0, margin, region.height()};
    // Hidden children are passed over because the new-tab button itself lies in the gap. The strip
    // ends where the gap begins and the handle begins where it ends; touching edges do not count
    // as an intersection.
    for (const views::View* child : region.children()) {
      if (child->GetVisible()) {
        EXPECT_FALSE(child->bounds().Intersects(gap)) << child->GetClassName();
      }
    }
    EXPECT_EQ(region.new_tab_button()->bounds().x, tabs.right());
    EXPECT_FALSE(region.new_tab_button()->GetVisible());
  }
}

// One region lives through both mode changes here, so the margin has to be updated on a live view,
// not just computed at construction.
TEST_F(TabStripRegionLayoutTest, TouchModeChangesRedoTheMarginAndKeepTheControlsHidden) {
  RegionFixture fixture(BrowserKind::kNormal);
  TabStripRegionView& region = fixture.region();
  region.SetBounds(0, 0, 900, 40);
  ASSERT_NE(region.new_tab_button(), nullptr);
  ASSERT_NE(region.tab_search_container(), nullptr);
  {
    // Leaving this block destroys the scoper and puts the earlier mode back, which is the second
    // change the test observes.
    ui::TouchUiController::TouchUiScoperForTesting touch_ui(true);
    EXPECT_EQ(region.tab_strip_container()->GetProperty(views::kMarginsKey)->right(),
              TabStripControlButton::kTouchWidth + GetLayoutConstant(TAB_STRIP_PADDING));
    EXPECT_FALSE(region.new_tab_button()->GetVisible());
    EXPECT_FALSE(region.tab_search_container()->GetVisible());
  }
  EXPECT_EQ(region.tab_strip_container()->GetProperty(views::kMarginsKey)->right(),
            TabStripControlButton::kWidth + GetLayoutConstant(TAB_STRIP_PADDING));
  EXPECT_FALSE(region.new_tab_button()->GetVisible());
  EXPECT_FALSE(region.tab_search_container()->GetVisible());
}

TEST_F(TabStripRegionLayoutTest, NewTabButtonKeepsItsTooltipNameAndPress) {
  RegionFixture fixture(BrowserKind::kNormal);
  TabStripControlButton* button = fixture.region().new_tab_button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetTooltipText(), l10n_util::GetStringUTF16(IDS_TOOLTIP_NEW_TAB));
  EXPECT_EQ(button->GetAccessibleName(), l10n_util::GetStringUTF16(IDS_ACCNAME_NEWTAB));
  // Rules out a match of two empty strings in the tooltip comparison above.
  EXPECT_FALSE(button->GetTooltipText().empty());
  EXPECT_EQ(button->controller(), fixture.region().tab_strip()->controller());
  // The platform's press handler is kept: were the button reachable, it
  // would open a tab.
  button->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_LEFT_MOUSE_BUTTON));
  // The fixture began with its default of one tab and the press adds one. The event went straight
  // to the handler, so being hidden did not matter.
  EXPECT_EQ(fixture.region().tab_strip()->GetTabCount(), 2);
}

}  // namespace
