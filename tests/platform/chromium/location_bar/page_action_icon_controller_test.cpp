/*
 * Checks two things about page action icons: which views the controller makes from an ordered list
 * of types, and which types count as migrated under the feature's parameters. The first test runs
 * Init on a bare container and then reads the result both from the controller and from the
 * container's children. The others walk the table of icon kinds, so a type added to that table is
 * covered by the same expectations.
 */
#include "platform/chromium/location_bar/page_action_icon_controller.hpp"

#include "platform/chromium/base/scoped_feature_list.hpp"
#include "platform/chromium/location_bar/page_action_icon_kind.hpp"
#include "platform/chromium/location_bar/page_action_icon_view.hpp"
#include "platform/chromium/location_bar/page_actions_migration.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/views/view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Lets the tests write types as plain numbers, the same numbers that MadeTypes reports.
PageActionIconType Type(int value) { return static_cast<PageActionIconType>(value); }

// Keeps the controller's own order, so a comparison with a vector checks order as well as content.
std::vector<int> MadeTypes(const PageActionIconController& controller) {
  std::vector<int> types;
  for (const PageActionIconView* view : controller.icon_views()) types.push_back(static_cast<int>(view->type()));
  return types;
}

TEST(PageActionIconControllerTest, MakesAHiddenViewPerTypeInListOrderAndSkipsTypesWithoutOne) {
  // Declared before the controller and so destroyed after it.
  views::View container;
  PageActionIconController controller;
  PageActionIconParams params;
  // Thirteen types go in and five views come out: 7, 12, 13, 16, 17, 18, 27 and 33 have no view
  // and are passed over without leaving a gap in the order.
  for (int value : {23, 7, 0, 12, 13, 15, 16, 17, 18, 27, 33, 11, 24}) params.types_enabled.push_back(Type(value));
  controller.Init(params, &container);

  EXPECT_EQ(MadeTypes(controller), (std::vector<int>{23, 0, 15, 11, 24}));
  ASSERT_EQ(container.children().size(), 5u);
  std::vector<std::string> classes;
  for (const views::View* view : container.children()) {
    classes.push_back(view->GetClassName());
    EXPECT_FALSE(view->GetVisible());
  }
  // Types 15 and 24 share a class, so the class name can't tell them apart; their command ids
  // below do.
  EXPECT_EQ(classes, (std::vector<std::string>{"ZoomView", "StarView", "SavePaymentIconView", "PwaInstallView",
                                               "SavePaymentIconView"}));
  EXPECT_EQ(controller.GetIconView(Type(0))->GetProperty(views::kElementIdentifierKey), kBookmarkStarViewElementId);
  EXPECT_EQ(controller.GetIconView(Type(11))->GetProperty(views::kElementIdentifierKey), kInstallPwaElementId);
  EXPECT_EQ(controller.GetIconView(Type(15))->command_id(), 35008);
  EXPECT_EQ(controller.GetIconView(Type(24))->command_id(), 35035);
  // Type 10 was not in the list given to Init, and asking for it gives null.
  EXPECT_EQ(controller.GetIconView(Type(10)), nullptr);
}

TEST(PageActionIconKindTest, EachTypeHasOneKind) {
  std::set<int> seen;
  for (const PageActionIconKind& kind : kPageActionIconKinds) {
    // The insert reports false for a type already seen, so a repeated row fails here with its
    // number. The size check afterwards catches a row that was added or dropped.
    EXPECT_TRUE(seen.insert(static_cast<int>(kind.type)).second) << static_cast<int>(kind.type);
  }
  EXPECT_EQ(seen.size(), 28u);
}

// Types that can never move to the action container, and some that can,
// each by its own parameter or with "enable_all".
TEST(PageActionsMigrationTest, TypesMoveByTheirOwnParameterOrAllAtOnceExceptThoseThatNeverMove) {
  const std::vector<int> never = {0, 1, 15, 19, 21, 22, 24, 31, 34, 35};
  {
    // The feature list lives for this block, so its parameters are gone before the next block sets
    // its own.
    base::test::ScopedFeatureList features;
    features.InitAndEnableFeatureWithParameters(features::kPageActionsMigration, {{"enable_all", "true"}});
    for (const PageActionIconKind& kind : kPageActionIconKinds) {
      const int value = static_cast<int>(kind.type);
      const bool never_moves = std::find(never.begin(), never.end(), value) != never.end();
      // Runs over the whole table, so a kind that is not in the list above is expected to move.
      EXPECT_EQ(IsPageActionMigrated(kind.type), !never_moves) << value;
    }
  }
  // Pairs a parameter's name with the one type it should move.
  struct Own {
    const char* param;
    int type;
  };
  for (const Own own : {Own{"pwa_install", 11}, Own{"zoom", 23}, Own{"translate", 20}}) {
    SCOPED_TRACE(own.param);
    base::test::ScopedFeatureList features;
    features.InitAndEnableFeatureWithParameters(features::kPageActionsMigration, {{own.param, "true"}});
    for (const PageActionIconKind& kind : kPageActionIconKinds) {
      // Asks about every kind and not just the named one, so a parameter that moves a second type
      // along with its own fails too.
      EXPECT_EQ(IsPageActionMigrated(kind.type), static_cast<int>(kind.type) == own.type)
          << static_cast<int>(kind.type);
    }
  }
  {
    // With the feature off, nothing moves.
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(features::kPageActionsMigration);
    EXPECT_FALSE(IsPageActionMigrated(Type(11)));
    EXPECT_FALSE(IsPageActionMigrated(Type(23)));
  }
}

}  // namespace
