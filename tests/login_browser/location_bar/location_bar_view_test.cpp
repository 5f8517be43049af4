/*
 * Builds a real location bar over a profile, with or without a browser, and checks which child
 * views it makes, in what order, and where layout puts them. A shared fixture creates the profile,
 * the optional browser and the bar in that order. Tests that change feature flags do so before
 * building the fixture, since the flags decide which icons and chips exist. They then drive the
 * bar through Update and Layout and read back visibility, enabled state and x positions.
 * Table-driven cases cover the icon list, page kinds, the intent chip and the install action.
 * Through all of them the location icon has to stay hidden and the bookmark star and legacy
 * install icon absent.
 */
#include "platform/chromium/location_bar/location_bar_view.hpp"

#include "platform/chromium/base/scoped_feature_list.hpp"
#include "platform/chromium/commerce/commerce_feature_list.hpp"
#include "platform/chromium/location_bar/intent_chip_button.hpp"
#include "platform/chromium/location_bar/location_bar_features.hpp"
#include "platform/chromium/location_bar/omnibox_view.hpp"
#include "platform/chromium/location_bar/page_action_container_view.hpp"
#include "platform/chromium/location_bar/page_action_icon_container_view.hpp"
#include "platform/chromium/location_bar/page_action_icon_view.hpp"
#include "platform/chromium/location_bar/page_actions_migration.hpp"
#include "platform/chromium/location_bar/permission_chip_view.hpp"
#include "platform/chromium/location_bar/permission_dashboard_view.hpp"
#include "platform/chromium/location_bar/selected_keyword_view.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/window/browser.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chromium/view_rows.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A window's location bar, initialised, with or without a browser.
class LocationBarFixture {
 public:
  // Leaves the bar initialised and sized but without any page: no Update has run, so a test that
  // depends on a URL or security level must call it. Without a browser, both the browser and the
  // command controller are passed as null, while the profile is still there.
  explicit LocationBarFixture(bool with_browser) {
    if (with_browser) browser_.emplace(Browser::CreateParams{.type = Browser::TYPE_NORMAL, .profile = &profile_});
    // browser_ is constructed in place, so this pointer stays good for as long as the fixture
    // holds the browser.
    Browser* browser = browser_ ? &*browser_ : nullptr;
    bar_ = std::make_unique<LocationBarView>(browser, &profile_, browser ? browser->command_controller() : nullptr,
                                             /*is_popup_mode=*/false);
    bar_->Init();
    // A width of 600 gives the trailing-edge checks a real right edge to measure from; they read
    // it back through width() and don't repeat the number.
    bar_->SetBounds(0, 0, 600, LocationBarView::kHeight);
  }

  LocationBarView& bar() { return *bar_; }

  // The types of the icons the container made, in order.
  std::vector<int> IconTypes() const {
    // Reads the controller's list and not the container's children, so the icon list test compares
    // the two sizes separately.
    std::vector<int> types;
    for (const PageActionIconView* icon : bar_->page_action_icon_container()->controller()->icon_views()) {
      types.push_back(static_cast<int>(icon->type()));
    }
    return types;
  }

 private:
  // The order of these members matters. They are destroyed in reverse, so the bar goes first,
  // while the browser and profile it was given pointers to are still alive, and the browser goes
  // before the profile it was created with.
  Profile profile_;
  std::optional<Browser> browser_;
  std::unique_ptr<LocationBarView> bar_;
};

// Numeric PageActionIconType values in the order the icons are made with default features and a
// browser, 20 in all. The position is part of the expectation: the insert positions in the case
// table count from the front of this list, so a change here shifts what those rows mean.
const std::vector<int> kDefaultTypes = {29, 30, 26, 10, 1, 19, 14, 8, 4, 20, 23, 3, 2, 9, 5, 15, 24, 22, 21, 25};
// The same as the last five entries of the default list: what remains when the bar has no browser.
const std::vector<int> kWithoutBrowser = {15, 24, 22, 21, 25};

// The default list with `types` put where they go.
std::vector<int> Default(std::initializer_list<std::pair<std::size_t, int>> inserts) {
  // Works on a copy, so the shared default list stays unchanged between rows.
  std::vector<int> types = kDefaultTypes;
  // Inserts run one after another, so each position counts the entries already put in. With {0,
  // 34} and then {2, 35}, the list 29, 30, 26 becomes 34, 29, 30, 26 and then 34, 29, 35, 30, 26.
  // Position 20 appends to the untouched list; a position past the end would be undefined
  // behaviour.
  for (const auto& [at, type] : inserts) types.insert(types.begin() + static_cast<std::ptrdiff_t>(at), type);
  return types;
}

// One set of feature overrides and the exact icon list it must give. A row that leaves out a field
// gets the default shown here; types has no default of its own, and leaving it out would expect an
// empty list.
struct IconListCase {
  const char* name;
  bool with_browser = true;
  std::vector<base::test::FeatureRefAndParams> enabled = {};
  std::vector<base::test::FeatureRef> disabled = {};
  std::vector<int> types;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const IconListCase& c, std::ostream* os) { *os << c.name; }

// Shared by two rows. With this parameter icon 29 is still made, but it moves from the front of
// the list to behind 25, and 32 comes after it when data sharing is on too.
const base::test::FeatureRefAndParams kAlwaysVisibleLens{features::kLensOverlay,
                                                         {{"omnibox-entry-point-always-visible", "true"}}};

// Rows that add an icon go through Default(); rows that remove or move one spell the list out. For
// example, migrating zoom drops 23 and keeps the other 19 in order, and switching off the Lens
// entry point drops 29 by either the feature or its parameter. This table must stay below
// kDefaultTypes and kWithoutBrowser: all are set up at run time in the order they are written, and
// the rows copy from those lists.
const IconListCase kIconListCases[] = {
    {.name = "DefaultFeatures", .types = kDefaultTypes},
    {.name = "WithoutABrowser", .with_browser = false, .types = kWithoutBrowser},
    {.name = "WithoutABrowserWithEveryFeature",
     .with_browser = false,
     .enabled = {{commerce::kProductSpecifications, {}},
                 {features::kOptimizationGuideIconView, {}},
                 {features::kAiModeOmniboxEntryPoint, {}},
                 {features::kLensOverlayEduActionChip, {}},
                 {features::kDataSharing, {}}},
     .disabled = {features::kPwaNavigationCapturing},
     .types = kWithoutBrowser},
    {.name = "ProductSpecifications", .enabled = {{commerce::kProductSpecifications, {}}}, .types = Default({{1, 28}})},
    {.name = "OptimizationGuideIconView",
     .enabled = {{features::kOptimizationGuideIconView, {}}},
     .types = Default({{4, 31}})},
    {.name = "PwaNavigationCapturingOff", .disabled = {features::kPwaNavigationCapturing}, .types = Default({{8, 6}})},
    {.name = "AiModeOmniboxEntryPoint",
     .enabled = {{features::kAiModeOmniboxEntryPoint, {}}},
     .types = Default({{1, 35}})},
    {.name = "LensOverlayOmniboxEntryPointOff",
     .disabled = {features::kLensOverlayOmniboxEntryPoint},
     .types = {30, 26, 10, 1, 19, 14, 8, 4, 20, 23, 3, 2, 9, 5, 15, 24, 22, 21, 25}},
    {.name = "LensOmniboxEntryPointParamOff",
     .enabled = {{features::kLensOverlay, {{"omnibox-entry-point", "false"}}}},
     .types = {30, 26, 10, 1, 19, 14, 8, 4, 20, 23, 3, 2, 9, 5, 15, 24, 22, 21, 25}},
    {.name = "LensAlwaysVisible", .enabled = {kAlwaysVisibleLens}, .types = {30, 26, 10, 1, 19, 14, 8,  4,  20, 23,
                                                                             3,  2,  9,  5, 15, 24, 22, 21, 25, 29}},
    {.name = "LensOverlayEduActionChip",
     .enabled = {{features::kLensOverlayEduActionChip, {}}},
     .types = Default({{0, 34}})},
    {.name = "AllThreeFrontInsertions",
     .enabled = {{features::kAiModeOmniboxEntryPoint, {}}, {features::kLensOverlayEduActionChip, {}}},
     .types = Default({{0, 34}, {2, 35}})},
    {.name = "DataSharing", .enabled = {{features::kDataSharing, {}}}, .types = Default({{20, 32}})},
    {.name = "DataSharingJoinOnly", .enabled = {{features::kDataSharingJoinOnly, {}}}, .types = Default({{20, 32}})},
    {.name = "LensAlwaysVisibleWithDataSharing",
     .enabled = {kAlwaysVisibleLens, {features::kDataSharing, {}}},
     .types = {30, 26, 10, 1, 19, 14, 8, 4, 20, 23, 3, 2, 9, 5, 15, 24, 22, 21, 25, 29, 32}},
    // The install icon moves to the action container; it was never in the
    // list, so the list stays as it is.
    {.name = "PwaInstallMigrated",
     .enabled = {{features::kPageActionsMigration, {{"pwa_install", "true"}}}},
     .types = kDefaultTypes},
    {.name = "ZoomMigrated",
     .enabled = {{features::kPageActionsMigration, {{"zoom", "true"}}}},
     .types = {29, 30, 26, 10, 1, 19, 14, 8, 4, 20, 3, 2, 9, 5, 15, 24, 22, 21, 25}},
    {.name = "EverythingMigrated",
     .enabled = {{features::kPageActionsMigration, {{"enable_all", "true"}}}},
     .types = {1, 19, 15, 24, 22, 21}},
};

// Holds no fixture member on purpose of order: a bar built with the test object would exist before
// the test body could set the feature flags.
class LocationBarIconListTest : public ::testing::TestWithParam<IconListCase> {};

// Compares the whole list, so a missing, extra or misplaced icon fails the row.
TEST_P(LocationBarIconListTest, IconsStandInListOrderWithoutStarOrInstallIcon) {
  const IconListCase& c = GetParam();
  // Declared before the fixture, so the overrides are in force when the bar makes its icons and
  // are undone only after the bar is destroyed.
  base::test::ScopedFeatureList features;
  features.InitWithFeaturesAndParameters(c.enabled, c.disabled);

  LocationBarFixture fixture(c.with_browser);
  LocationBarView& bar = fixture.bar();

  EXPECT_EQ(fixture.IconTypes(), c.types);
  // Catches a child that was added to the container but is unknown to the controller, or the other
  // way round.
  EXPECT_EQ(bar.page_action_icon_container()->children().size(), c.types.size());
  // Being in the list means only that the icon was made. No page has been set yet, so none of them
  // may be showing.
  for (const views::View* icon : bar.page_action_icon_container()->children()) {
    EXPECT_FALSE(icon->GetVisible()) << icon->GetClassName();
  }
  EXPECT_EQ(bar.page_action_icon_container()->between_icon_spacing(), LocationBarView::kPageActionIconSpacing);
  // This search covers the whole bar, so it also fails if either view turns up outside the icon
  // container.
  for (const ui::ElementIdentifier id : {kBookmarkStarViewElementId, kInstallPwaElementId}) {
    EXPECT_TRUE(test_support::FindViewsWithElementId(bar, id).empty()) << id;
  }
  // Looks again by class name, which would find a star or install icon that carries no element
  // identifier. EXPECT_STRNE compares the text, where a plain comparison would compare pointers.
  for (const char* class_name : {"StarView", "PwaInstallView"}) {
    for (const views::View* icon : bar.page_action_icon_container()->children()) {
      EXPECT_STRNE(icon->GetClassName(), class_name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationBarIconListTest, ::testing::ValuesIn(kIconListCases), test_support::CaseName());

// Builds the bar by hand because the fixture also sets bounds. Here nothing but Init has run, so
// the hidden and disabled state must come from construction or Init and not from a layout pass.
TEST(LocationBarChildrenTest, LocationIconIsHiddenAndDisabledBeforeAnyLayout) {
  Profile profile;
  Browser browser({.type = Browser::TYPE_NORMAL, .profile = &profile});
  LocationBarView bar(&browser, &profile, browser.command_controller(), /*is_popup_mode=*/false);
  bar.Init();
  ASSERT_TRUE(bar.IsInitialized());
  EXPECT_FALSE(bar.location_icon_view()->GetVisible());
  EXPECT_FALSE(bar.location_icon_view()->GetEnabled());
}

// Pins the full child order for default features with a browser: four leading views, 17 content
// setting images and four trailing views, 25 in all. Other features change it; the permission
// dashboard, for one, replaces the chip at the front.
TEST(LocationBarChildrenTest, ChildrenInThePlatformsOrder) {
  LocationBarFixture fixture(/*with_browser=*/true);
  std::vector<std::string> classes;
  for (const views::View* child : fixture.bar().children()) classes.push_back(child->GetClassName());
  std::vector<std::string> expected = {"PermissionChipView", "LocationIconView", "OmniboxViewViews",
                                       "SelectedKeywordView"};
  // Appends 17 equal entries, so a change in the number of content setting images shows up as a
  // mismatch here.
  expected.insert(expected.end(), 17, "ContentSettingImageView");
  expected.insert(expected.end(),
                  {"PageActionContainerView", "PageActionIconContainerView", "IntentChipButton", "Button"});
  EXPECT_EQ(classes, expected);
  // The action container holds the fourteen page actions, install among
  // them, hidden; nothing shows them with default features.
  EXPECT_EQ(fixture.bar().page_action_container()->GetActionNames(), PageActionContainerView::PageActionNames());
  // The actions exist from the start and are only hidden, so finding one in the container says
  // nothing about whether the user sees it.
  for (const views::View* action : fixture.bar().page_action_container()->children()) {
    EXPECT_FALSE(action->GetVisible());
  }
}

// Whatever the page, the location icon stays hidden and disabled and takes
// no room; its bubble cannot be opened.
struct PageCase {
  // Rows are filled by position, so the order of these fields must match the table below.
  const char* name;
  bool with_browser;
  LocationBarModel model;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const PageCase kPageCases[] = {
    {"SecurePage", true, {"https://mail.example.com/", security_state::SECURE}},
    {"InsecurePage", true, {"http://example.com/", security_state::NONE}},
    {"DangerousPage", true, {"https://bad.example.com/", security_state::DANGEROUS}},
    {"ChromePage", true, {"chrome://newtab/", security_state::NONE}},
    {"File", true, {"file:///tmp/page.html", security_state::NONE}},
    {"WithoutABrowser", false, {"https://mail.example.com/", security_state::SECURE}},
};

// Each row builds its own fixture in the test body, because whether there is a browser is part of
// the row.
class LocationIconTest : public ::testing::TestWithParam<PageCase> {};

// Even a secure or dangerous page, and a bar without a browser, must give the same result: an icon
// that exists and can be found by its identifier but is never shown.
TEST_P(LocationIconTest, StaysHiddenDisabledAndTakesNoRoom) {
  LocationBarFixture fixture(GetParam().with_browser);
  LocationBarView& bar = fixture.bar();
  LocationIconView* icon = bar.location_icon_view();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetProperty(views::kElementIdentifierKey), kLocationIconElementId);
  // The bar stays the icon's drag controller although the icon is hidden.
  EXPECT_EQ(icon->drag_controller(), &bar);

  // The second pass repeats the same page, to show that the result doesn't depend on being the
  // first update or layout.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    bar.Update(GetParam().model);
    bar.Layout();
    EXPECT_FALSE(icon->GetVisible());
    EXPECT_FALSE(icon->GetEnabled());
    // The omnibox starting right at the edge padding shows that the hidden icon leaves neither its
    // width nor an item gap behind.
    EXPECT_EQ(bar.omnibox_view()->x(), LocationBarView::kEdgePadding);
    // Press and release together make a full left click. They are handed straight to the icon, so
    // the check doesn't lean on event dispatch skipping hidden views: the icon itself must not
    // open the bubble.
    icon->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kPressed, ui::EF_LEFT_MOUSE_BUTTON));
    icon->OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_LEFT_MOUSE_BUTTON));
    EXPECT_EQ(bar.page_info_bubble_count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, LocationIconTest, ::testing::ValuesIn(kPageCases), test_support::CaseName());

// Each layout pass hides the location icon again, in keyword mode and out
// of it, whatever showed it in between.
TEST(LocationBarLayoutTest, EveryLayoutPassHidesTheLocationIconAgain) {
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();
  bar.Update({"https://mail.example.com/", security_state::SECURE});
  LocationIconView* icon = bar.location_icon_view();
  // The last false covers leaving keyword mode, where the leading place becomes free again and the
  // icon could come back.
  for (const bool keyword_mode : {false, true, false}) {
    SCOPED_TRACE(keyword_mode ? "keyword mode" : "no keyword");
    if (keyword_mode) {
      bar.omnibox_view()->EnterKeywordMode(u"example.com");
    } else {
      bar.omnibox_view()->ExitKeywordMode();
    }
    // Without this the icon would already be hidden and the checks below would pass even if Layout
    // did nothing. It comes after the mode change, so hiding done by that change can't stand in
    // for the explicit pass.
    icon->SetVisible(true);
    bar.Layout();
    EXPECT_FALSE(icon->GetVisible());
    EXPECT_FALSE(icon->GetEnabled());
    // Outside keyword mode the omnibox starts at the edge padding. In keyword mode it moves right
    // by the keyword view's width and one item gap, with nothing added for the location icon.
    EXPECT_EQ(bar.omnibox_view()->x(),
              LocationBarView::kEdgePadding +
                  (keyword_mode ? SelectedKeywordView::kWidth + LocationBarView::kItemPadding : 0));
  }
}

// Goes into keyword mode and out again on one bar, so it also checks that the keyword view gives
// its room back.
TEST(LocationBarLayoutTest, KeywordModeKeepsTheLeadingPlaceForTheSelectedKeyword) {
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();
  bar.Update({"https://mail.example.com/", security_state::SECURE});

  bar.omnibox_view()->EnterKeywordMode(u"example.com");
  bar.Layout();
  EXPECT_TRUE(bar.selected_keyword_view()->GetVisible());
  EXPECT_EQ(bar.selected_keyword_view()->x(), LocationBarView::kEdgePadding);
  // Only one width and one gap lie between the edge padding and the omnibox, so the keyword view
  // is the sole view ahead of it.
  EXPECT_EQ(bar.omnibox_view()->x(),
            LocationBarView::kEdgePadding + SelectedKeywordView::kWidth + LocationBarView::kItemPadding);
  EXPECT_FALSE(bar.location_icon_view()->GetVisible());

  bar.omnibox_view()->ExitKeywordMode();
  bar.Layout();
  EXPECT_FALSE(bar.selected_keyword_view()->GetVisible());
  EXPECT_FALSE(bar.location_icon_view()->GetVisible());
  EXPECT_EQ(bar.omnibox_view()->x(), LocationBarView::kEdgePadding);
}

// The chip is shown before Update and no Layout call follows, so the positions must already be
// right when Update returns.
TEST(LocationBarLayoutTest, PermissionChipLeadsAndTheOmniboxFollowsIt) {
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();
  bar.permission_chip()->SetVisible(true);
  bar.Update({"http://example.com/", security_state::NONE});
  EXPECT_EQ(bar.permission_chip()->x(), LocationBarView::kEdgePadding);
  EXPECT_EQ(bar.omnibox_view()->x(),
            LocationBarView::kEdgePadding + PermissionChipView::kWidth + LocationBarView::kItemPadding);
  EXPECT_FALSE(bar.location_icon_view()->GetVisible());
}

// Uses zoom because it is in the default list; with zoom migrated, GetIconView would have no such
// icon and the assertion would stop the test.
TEST(LocationBarLayoutTest, IconsThatShowThemselvesArePlacedAtTheTrailingEdge) {
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();
  PageActionIconView* zoom = bar.page_action_icon_container()->controller()->GetIconView(PageActionIconType::kZoom);
  ASSERT_NE(zoom, nullptr);
  // Showing the icon directly stands in for the icon deciding to appear, so no page or zoom level
  // is needed.
  zoom->SetVisible(true);
  bar.Layout();
  const PageActionIconContainerView* icons = bar.page_action_icon_container();
  EXPECT_EQ(icons->bounds().right(), bar.width() - LocationBarView::kEdgePadding);
  // The container is exactly as wide as the one visible icon: the hidden icons add neither width
  // nor spacing.
  EXPECT_EQ(icons->width(), zoom->width());
  // The omnibox gives up the room, ending one item gap before the icons.
  EXPECT_EQ(bar.omnibox_view()->bounds().right(), icons->x() - LocationBarView::kItemPadding);
}

// With this feature on, the chip isn't made at all, so permission_chip() is null and code that
// uses it must check first. The dashboard is the first child, directly before the location icon,
// which is where the chip stands by default.
TEST(LocationBarLayoutTest, PermissionDashboardTakesThePermissionChipsPlace) {
  base::test::ScopedFeatureList features(features::kLeftHandSideActivityIndicators);
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();
  EXPECT_EQ(bar.permission_chip(), nullptr);
  ASSERT_NE(bar.permission_dashboard(), nullptr);
  EXPECT_EQ(bar.children().front(), bar.permission_dashboard());
  EXPECT_EQ(bar.children()[1], bar.location_icon_view());

  bar.permission_dashboard()->SetVisible(true);
  bar.Update({"https://mail.example.com/", security_state::SECURE});
  EXPECT_EQ(bar.permission_dashboard()->x(), LocationBarView::kEdgePadding);
  EXPECT_EQ(bar.omnibox_view()->x(),
            LocationBarView::kEdgePadding + PermissionDashboardView::kWidth + LocationBarView::kItemPadding);
  EXPECT_FALSE(bar.location_icon_view()->GetVisible());
}

// The link-capturing chip stands in for the intent-picker icon, unless that
// icon has moved to the action container.
struct IntentChipCase {
  const char* name;
  std::vector<base::test::FeatureRefAndParams> enabled = {};
  std::vector<base::test::FeatureRef> disabled = {};
  bool with_browser = true;
  // These two have no written default, so a row that omits one expects false. No row expects both:
  // the chip and the legacy icon never appear together, but both can be absent, as when the icon
  // has migrated or there is no browser.
  bool chip;
  bool intent_picker_icon;
};

void PrintTo(const IntentChipCase& c, std::ostream* os) { *os << c.name; }

// Turning navigation capturing off swaps the chip for the icon. Migrating the intent picker
// removes both, while migrating another icon, such as zoom, changes neither.
const IntentChipCase kIntentChipCases[] = {
    {.name = "DefaultFeatures", .chip = true, .intent_picker_icon = false},
    {.name = "WithoutABrowser", .with_browser = false, .chip = false, .intent_picker_icon = false},
    {.name = "NavigationCapturingOff",
     .disabled = {features::kPwaNavigationCapturing},
     .chip = false,
     .intent_picker_icon = true},
    {.name = "IntentPickerMigrated",
     .enabled = {{features::kPageActionsMigration, {{"intent_picker", "true"}}}},
     .chip = false,
     .intent_picker_icon = false},
    {.name = "EverythingMigrated",
     .enabled = {{features::kPageActionsMigration, {{"enable_all", "true"}}}},
     .chip = false,
     .intent_picker_icon = false},
    {.name = "OtherIconMigrated",
     .enabled = {{features::kPageActionsMigration, {{"zoom", "true"}}}},
     .chip = true,
     .intent_picker_icon = false},
};

class LocationBarIntentChipTest : public ::testing::TestWithParam<IntentChipCase> {};

TEST_P(LocationBarIntentChipTest, ChipUnlessTheIntentPickerIsListedOrMoved) {
  const IntentChipCase& c = GetParam();
  base::test::ScopedFeatureList features;
  features.InitWithFeaturesAndParameters(c.enabled, c.disabled);
  LocationBarFixture fixture(c.with_browser);
  // Tests whether the chip was made, not whether it is visible; a bar without one returns null.
  EXPECT_EQ(fixture.bar().intent_chip() != nullptr, c.chip);
  EXPECT_EQ(fixture.bar().page_action_icon_container()->controller()->GetIconView(PageActionIconType::kIntentPicker) !=
                nullptr,
            c.intent_picker_icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationBarIntentChipTest, ::testing::ValuesIn(kIntentChipCases),
                         test_support::CaseName());

// The install action of the action container is the only way an install
// icon reaches the bar, and only once the install icon has moved there; the
// bar never makes the legacy install icon or a bookmark star.
struct InstallCase {
  // The page being installable and the action being shown are separate fields, because an
  // installable page alone isn't enough.
  const char* name;
  std::vector<base::test::FeatureRefAndParams> enabled = {};
  bool installable;
  bool install_action_shown;
};

void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.name; }

// The action needs an installable page and a migration parameter that covers it, either
// pwa_install or enable_all. Enabling the migration feature with no parameters, or for zoom only,
// leaves it hidden.
const InstallCase kInstallCases[] = {
    {.name = "DefaultFeaturesInstallablePage", .installable = true, .install_action_shown = false},
    {.name = "DefaultFeaturesOtherPage", .installable = false, .install_action_shown = false},
    {.name = "InstallMigratedInstallablePage",
     .enabled = {{features::kPageActionsMigration, {{"pwa_install", "true"}}}},
     .installable = true,
     .install_action_shown = true},
    {.name = "InstallMigratedOtherPage",
     .enabled = {{features::kPageActionsMigration, {{"pwa_install", "true"}}}},
     .installable = false,
     .install_action_shown = false},
    {.name = "EverythingMigratedInstallablePage",
     .enabled = {{features::kPageActionsMigration, {{"enable_all", "true"}}}},
     .installable = true,
     .install_action_shown = true},
    {.name = "OtherIconMigratedInstallablePage",
     .enabled = {{features::kPageActionsMigration, {{"zoom", "true"}}}},
     .installable = true,
     .install_action_shown = false},
    {.name = "MigrationWithoutParametersInstallablePage",
     .enabled = {{features::kPageActionsMigration, {}}},
     .installable = true,
     .install_action_shown = false},
};

class LocationBarInstallTest : public ::testing::TestWithParam<InstallCase> {};

// Always uses a browser, and varies only the migration parameters and whether the page can be
// installed.
TEST_P(LocationBarInstallTest, InstallActionShowsOnlyOnceMigrated) {
  const InstallCase& c = GetParam();
  base::test::ScopedFeatureList features;
  features.InitWithFeaturesAndParameters(c.enabled, {});
  LocationBarFixture fixture(/*with_browser=*/true);
  LocationBarView& bar = fixture.bar();

  bar.Update(
      {.url = "https://app.example.com/", .security_level = security_state::SECURE, .installable = c.installable});

  const views::View* install = bar.page_action_container()->GetActionView("PwaInstall");
  // The action view must exist in every row, migrated or not; only its visibility differs.
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->GetVisible(), c.install_action_shown);
  // Even with everything migrated, this page may bring up no action but install.
  for (const views::View* action : bar.page_action_container()->children()) {
    if (action != install) {
      EXPECT_FALSE(action->GetVisible());
    }
  }
  // When it shows, it takes its place at the trailing edge.
  EXPECT_EQ(bar.page_action_container()->width(), c.install_action_shown ? install->width() : 0);
  if (c.install_action_shown) {
    EXPECT_EQ(bar.page_action_container()->bounds().right(), bar.width() - LocationBarView::kEdgePadding);
  }
  // Holds in the migrated rows too, so the visible install action must not carry the legacy icon's
  // identifier.
  for (const ui::ElementIdentifier id : {kBookmarkStarViewElementId, kInstallPwaElementId}) {
    EXPECT_TRUE(test_support::FindViewsWithElementId(bar, id).empty()) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationBarInstallTest, ::testing::ValuesIn(kInstallCases), test_support::CaseName());

}  // namespace
