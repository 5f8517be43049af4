/*
 * Checks how closing tabs changes a TabStripModel's titles, active index and selection, starting
 * from four tabs a to d.
 */
#include "platform/chromium/tabs/tab_strip_model.hpp"

#include "platform/chromium/base/user_action_tester.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> Titles(const TabStripModel& model) {
  std::vector<std::u16string> titles;
  for (int i = 0; i < model.count(); ++i) titles.push_back(model.GetTabDataAt(i).title);
  return titles;
}

class TabStripModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* title : {u"a", u"b", u"c", u"d"}) model_.AppendTab({.title = title}, false);
  }
  TabStripModel model_;
};

TEST_F(TabStripModelTest, CloseTabOnASelectedTabClosesTheSelection) {
  model_.ActivateTabAt(1);
  model_.ToggleSelectionAt(3);
  base::UserActionTester actions;
  // Tab 1 belongs to the selection {1, 3}, so b and d both close, yet the action is counted once.
  model_.ExecuteContextMenuCommand(1, TabStripModel::CommandCloseTab);
  EXPECT_EQ(Titles(model_), (std::vector<std::u16string>{u"a", u"c"}));
  EXPECT_EQ(actions.GetActionCount("TabContextMenu_CloseTab"), 1);
  // Stops the test here if no tab is active, so that no negative index reaches IsTabSelected.
  ASSERT_GE(model_.active_index(), 0);
  EXPECT_TRUE(model_.IsTabSelected(model_.active_index()));
}

TEST_F(TabStripModelTest, ClosingKeepsTheActiveTabAndItsSelection) {
  model_.ActivateTabAt(2);
  model_.CloseWebContentsAt(0);
  // Removing index 0 moves c from 2 to 1, and the active index follows the tab.
  EXPECT_EQ(model_.active_index(), 1);
  EXPECT_EQ(model_.GetTabDataAt(model_.active_index()).title, u"c");
  model_.CloseWebContentsAt(1);
  // With c gone from {b, c, d}, activation passes to d, which moved into its index.
  EXPECT_EQ(model_.GetTabDataAt(model_.active_index()).title, u"d");
  EXPECT_EQ(model_.selection(), (std::set<int>{model_.active_index()}));
}

TEST_F(TabStripModelTest, NothingToTheRightOfTheLastTab) {
  EXPECT_TRUE(model_.GetIndicesClosedByCommand(3, TabStripModel::CommandCloseTabsToRight).empty());
  // The highest index comes first: closing 3 before 2 leaves the tab at 2 where it was.
  EXPECT_EQ(model_.GetIndicesClosedByCommand(1, TabStripModel::CommandCloseTabsToRight), (std::vector<int>{3, 2}));
  EXPECT_EQ(model_.GetIndicesClosedByCommand(1, TabStripModel::CommandCloseOtherTabs), (std::vector<int>{3, 2, 0}));
}

}  // namespace
