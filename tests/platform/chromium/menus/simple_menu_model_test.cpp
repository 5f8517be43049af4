/*
 * Checks the menu model that holds items, separators and submenus and answers questions about them
 * by position. Most tests fill a model and compare the lines DescribeMenu makes of it, which show
 * order, check marks and children at once. A table of cases covers where separators are accepted,
 * and the remaining tests cover the delegate, item details, labels by string id, and removal with
 * its range checks.
 */
#include "platform/chromium/menus/simple_menu_model.hpp"

#include "platform/chromium/menus/context_menu_strings.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/menu_description.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test_support::DescribeMenu;
using Lines = std::vector<std::string>;

// Marks a separator in a row's list of adds; real command ids in the rows start at 1.
constexpr int kSeparator = -1;

struct SeparatorCase {
  const char* name = "";
  // Command ids to add in order; kSeparator asks for a separator.
  std::vector<int> adds = {};
  Lines menu = {};
};

void PrintTo(const SeparatorCase& row, std::ostream* out) { *out << row.name; }

// clang-format off
const SeparatorCase kSeparatorCases[] = {
    {.name = "NeverFirst", .adds = {kSeparator, 1}, .menu = {"1 one"}},
    {.name = "NeverTwoInARow", .adds = {1, kSeparator, kSeparator, kSeparator, 2},
     .menu = {"1 one", "---", "2 two"}},
    {.name = "MayEndTheMenu", .adds = {1, kSeparator}, .menu = {"1 one", "---"}},
    {.name = "OnlySeparators", .adds = {kSeparator, kSeparator}, .menu = {}},
    {.name = "BetweenEveryItem", .adds = {1, kSeparator, 2, kSeparator, 3},
     .menu = {"1 one", "---", "2 two", "---", "3 three"}},
};
// clang-format on

class SeparatorRuleTest : public testing::TestWithParam<SeparatorCase> {};

// A separator is dropped when it is added to an empty menu or right after another one. The rule
// looks back and not ahead, so one added last stays: {1, separator} gives two lines.
TEST_P(SeparatorRuleTest, KeepsOnlySeparatorsBetweenItems) {
  // Indexed by command id, with slot 0 as filler, so the ids in the rows have to stay between 1
  // and 3.
  const char16_t* const labels[] = {u"", u"one", u"two", u"three"};
  ui::SimpleMenuModel model(nullptr);
  for (int id : GetParam().adds) {
    if (id == kSeparator) {
      model.AddSeparator(ui::NORMAL_SEPARATOR);
    } else {
      model.AddItem(id, labels[id]);
    }
  }
  EXPECT_EQ(DescribeMenu(model), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(Rows, SeparatorRuleTest, testing::ValuesIn(kSeparatorCases), test_support::CaseName());

// Answers checked for the commands it was given.
class CheckedCommands : public ui::SimpleMenuModel::Delegate {
 public:
  explicit CheckedCommands(std::set<int> checked) : checked_(std::move(checked)) {}
  bool IsCommandIdChecked(int command_id) const override { return checked_.count(command_id) != 0; }

 private:
  std::set<int> checked_;
};

// The delegate calls command 3 checked as well, but it was added as a plain item, so neither the
// description nor IsItemCheckedAt shows it as checked.
TEST(SimpleMenuModelTest, CheckedStateComesFromTheDelegateForCheckItemsOnly) {
  CheckedCommands delegate({1, 3});
  ui::SimpleMenuModel model(&delegate);
  model.AddCheckItem(1, u"checked");
  model.AddCheckItem(2, u"unchecked");
  model.AddItem(3, u"plain");
  EXPECT_EQ(DescribeMenu(model), (Lines{"1 [x] checked", "2 [ ] unchecked", "3 plain"}));
  EXPECT_FALSE(model.IsItemCheckedAt(2));

  // A model without a delegate is allowed, and its check items count as unchecked.
  ui::SimpleMenuModel without_delegate(nullptr);
  without_delegate.AddCheckItem(1, u"checked");
  EXPECT_FALSE(without_delegate.IsItemCheckedAt(0));
}

TEST(SimpleMenuModelTest, ItemsCarryIdentifiersIconsNewMarksAndChildren) {
  constexpr ui::ElementIdentifier kAnchor{"Anchor"};
  // The model is given a pointer to this child, so the child is declared first and outlives it.
  ui::SimpleMenuModel child(nullptr);
  child.AddItem(10, u"inner");
  ui::SimpleMenuModel model(nullptr);
  model.AddItemWithIcon(1, u"search", ui::ImageModel::FromVectorIcon("lens"));
  model.SetElementIdentifierAt(0, kAnchor);
  model.AddSubMenu(2, u"more", &child);
  model.SetIsNewFeatureAt(1, true);
  // In a description "#" precedes the identifier, "@" the icon and ">" marks a submenu, whose own
  // items follow indented by two spaces.
  EXPECT_EQ(DescribeMenu(model), (Lines{"1 search #Anchor @lens", "2 more > (new)", "  10 inner"}));
  EXPECT_EQ(model.GetElementIdentifierAt(0), kAnchor);
  EXPECT_FALSE(model.GetElementIdentifierAt(1));
  // An ordinary item answers null for its submenu, while adding a submenu without a model is
  // refused with an exception.
  EXPECT_EQ(model.GetSubmenuModelAt(0), nullptr);
  EXPECT_THROW(model.AddSubMenu(3, u"none", nullptr), std::invalid_argument);
}

// Labels keep their mnemonics in the model: "&Back" is stored as it stands in the string table.
TEST(SimpleMenuModelTest, TakesLabelsFromTheLocalizedStrings) {
  ui::SimpleMenuModel child(nullptr);
  ui::SimpleMenuModel model(nullptr);
  model.AddItemWithStringId(1, IDS_CONTENT_CONTEXT_BACK);
  model.AddCheckItemWithStringId(2, IDS_CONTENT_CONTEXT_LOOP);
  model.AddSubMenuWithStringId(3, IDS_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES, &child);
  EXPECT_EQ(DescribeMenu(model), (Lines{"1 &Back", "2 [ ] &Loop", "3 Call from >"}));
}

TEST(SimpleMenuModelTest, FindsAndRemovesItemsByPosition) {
  ui::SimpleMenuModel model(nullptr);
  model.AddItem(1, u"one");
  model.AddSeparator(ui::NORMAL_SEPARATOR);
  model.AddItem(2, u"two");
  model.AddItem(2, u"two again");
  // Two items have command 2, and the first of them, at index 2 after the separator, is the one
  // found.
  EXPECT_EQ(model.GetIndexOfCommandId(2), 2u);
  // The separator at index 1 is not found under -1.
  EXPECT_EQ(model.GetIndexOfCommandId(-1), std::nullopt);
  EXPECT_EQ(model.GetIndexOfCommandId(3), std::nullopt);
  // Takes out the separator, and the items behind it move up by one. Three items remain, so index
  // 3 is the first one out of range in the checks below.
  model.RemoveItemAt(1);
  EXPECT_EQ(DescribeMenu(model), (Lines{"1 one", "2 two", "2 two again"}));
  EXPECT_THROW(model.RemoveItemAt(3), std::out_of_range);
  EXPECT_THROW(model.GetLabelAt(3), std::out_of_range);
  EXPECT_THROW(model.SetElementIdentifierAt(3, ui::ElementIdentifier{"x"}), std::out_of_range);
  model.Clear();
  EXPECT_EQ(model.GetItemCount(), 0u);
  // An emptied menu takes no separator either.
  model.AddSeparator(ui::NORMAL_SEPARATOR);
  EXPECT_EQ(model.GetItemCount(), 0u);
}

}  // namespace
