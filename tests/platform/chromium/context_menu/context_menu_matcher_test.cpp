/*
 * Checks how extension entries reach a context menu: how the selected text is cut, how items are
 * numbered and how their titles are filled in. The matcher is given a proxy, which passes what it
 * receives on to a SimpleMenuModel, and DescribeMenu turns that model into lines that a test can
 * compare. Cutting the selection needs neither proxy nor menu, so a table of cases covers it
 * separately.
 */
#include "platform/chromium/context_menu/context_menu_matcher.hpp"

#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/simple_menu_model.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/menu_description.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test_support::DescribeMenu;
using Lines = std::vector<std::string>;

// Adds what it is given to a model of its own.
class MenuProxy : public RenderViewContextMenuProxy {
 public:
  void AddMenuItem(int command_id, const std::u16string& title) override { model_.AddItem(command_id, title); }
  void AddCheckItem(int command_id, const std::u16string& title) override { model_.AddCheckItem(command_id, title); }
  void AddSeparator() override { model_.AddSeparator(ui::NORMAL_SEPARATOR); }
  void AddSubMenu(int command_id, const std::u16string& label, ui::MenuModel* model) override {
    model_.AddSubMenu(command_id, label, model);
  }
  ContextMenuSource& GetSource() override { return source_; }

  // The tests fill this before they build the matcher. GetSource hands it out by reference, so the
  // proxy must outlive whoever uses that reference.
  ContextMenuSource source_;
  ui::SimpleMenuModel model_{nullptr};
};

struct CutCase {
  const char* name = "";
  std::u16string selection = {};
  std::u16string shown = {};
};

// GoogleTest finds this by its name and argument types and prints the row's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const CutCase& row, std::ostream* out) { *out << row.name; }

// Counts copies of the text, not UTF-16 units: 51 copies of U+1F4E7 are 102 units but 51
// characters, so the expected result is 50 whole pairs, or 100 units.
std::u16string Repeat(const std::u16string& text, std::size_t times) {
  std::u16string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// clang-format off
const CutCase kCutCases[] = {
    {.name = "Short", .selection = u"inbox", .shown = u"inbox"},
    {.name = "Empty", .selection = u"", .shown = u""},
    {.name = "Fifty", .selection = Repeat(u"a", 50), .shown = Repeat(u"a", 50)},
    {.name = "FiftyOne", .selection = Repeat(u"a", 51), .shown = Repeat(u"a", 50)},
    {.name = "BeyondTheBasicPlane", .selection = Repeat(u"\U0001F4E7", 51), .shown = Repeat(u"\U0001F4E7", 50)},
    // A pair that the fiftieth character begins stays whole.
    {.name = "PairAtTheCut", .selection = Repeat(u"a", 49) + u"\U0001F4E7b", .shown = Repeat(u"a", 49) + u"\U0001F4E7"},
    // A lone surrogate is a character of its own.
    {.name = "LoneSurrogates", .selection = Repeat(u"\xD83D", 51), .shown = Repeat(u"\xD83D", 50)},
};
// clang-format on

class CutSelectionTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutSelectionTest, KeepsAtMostFiftyCharacters) {
  EXPECT_EQ(ContextMenuMatcher::CutSelection(GetParam().selection), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, CutSelectionTest, testing::ValuesIn(kCutCases), test_support::CaseName());

// Both appends share one run of ids: the first takes 49000 to 49002, and the second, which picks
// the two "notes" items, goes on with 49003 and 49004. Each "%s" takes the selection, while "100%"
// and "%d" stay as they are.
TEST(ContextMenuMatcherTest, NumbersItemsInOrderAndShowsTheSelection) {
  MenuProxy proxy;
  proxy.source_.extension_items = {{.extension_id = "notes", .title = u"Note %s (%s)"},
                                   {.extension_id = "app", .title = u"100%"},
                                   {.extension_id = "notes", .title = u"Find %d"}};
  ContextMenuMatcher matcher(&proxy);
  matcher.AppendAllExtensionItems(u"inbox");
  matcher.AppendCurrentExtensionItems("notes", u"x");
  EXPECT_EQ(DescribeMenu(proxy.model_),
            (Lines{"49000 Note inbox (inbox)", "49001 100%", "49002 Find %d", "49003 Note x (x)", "49004 Find %d"}));
}

TEST(ContextMenuMatcherTest, StopsAtTheEndOfTheExtensionsRange) {
  MenuProxy proxy;
  proxy.source_.extension_items.assign(1200, {.extension_id = "many", .title = u"Item"});
  ContextMenuMatcher matcher(&proxy);
  matcher.AppendAllExtensionItems(u"");
  // Stops the test here on a wrong count, because the next line needs an item at index 999.
  ASSERT_EQ(proxy.model_.GetItemCount(), 1000u);
  EXPECT_EQ(proxy.model_.GetCommandIdAt(999), IDC_EXTENSIONS_CONTEXT_CUSTOM_LAST);
}

}  // namespace
