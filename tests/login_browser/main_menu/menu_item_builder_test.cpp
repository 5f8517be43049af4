/*
 * Checks how one MenuItemBuilder description turns into a menu item. One suite compares the exact
 * log of messages sent to the item, another checks whether the key comes from the accelerator map
 * or from the description. Two single tests cover removed descriptions and the copying of
 * descriptions, with the references they hold on their targets. The fixture resets the accelerator
 * map around each test, so the expected keys start from a fresh map.
 */
#include "login_browser/main_menu/menu_item_builder.hpp"

#include "platform/appkit/menu.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"
#include "tests/login_browser/main_menu/main_menu_fixture.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace main_menu_test {
namespace {

using chrome::internal::MenuItemBuilder;

constexpr appkit::NSEventModifierFlags kCommand = appkit::NSEventModifierFlagCommand;
constexpr appkit::NSEventModifierFlags kControl = appkit::NSEventModifierFlagControl;
constexpr appkit::NSEventModifierFlags kShift = appkit::NSEventModifierFlagShift;

// The messages `Build` sends the item it makes, in order.
struct MessageCase {
  std::string name;
  int macos;
  MenuItemBuilder description;
  // The complete log, so a message that is missing, extra or out of order fails the case.
  std::vector<std::string> messages;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class BuildMessagesTest : public MainMenuTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(BuildMessagesTest, AreSentInOrderAndSetTagOnlyWhereTheRuleSays) {
  // Set before Build, because the version decides between a real section header and a plain item
  // and whether an image is set.
  SetMacOSMajorVersion(GetParam().macos);
  const std::shared_ptr<appkit::NSMenuItem> item = GetParam().description.Build();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->messageLog()->lines(), GetParam().messages);
}

// A separator or a real section header with tag 0 gets no setTag message, while a regular item
// gets "setTag: 0". The header case on macOS 13 also gives an action and a key, and both are
// dropped in favour of nil and an empty string. In the submenu case the action is replaced by nil
// too, and setSubmenu comes last.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuildMessagesTest,
    ::testing::Values(
        MessageCase{"SeparatorWithTagZeroIsNeverSentSetTag",
                    15,
                    {.is_separator = true},
                    {"NSMenuItem separatorItem", "NSMenuItem setHidden: NO"}},
        MessageCase{"SeparatorKeepsItsTagAndHides",
                    15,
                    {.is_separator = true, .tag = HistoryMenuBridge::kVisitedSeparator, .is_hidden = true},
                    {"NSMenuItem separatorItem", "NSMenuItem setTag: 440", "NSMenuItem setHidden: YES"}},
        MessageCase{"SectionHeaderFromMacOS14",
                    14,
                    {.string_id = IDS_HISTORY_CLOSED_MAC, .is_hidden = true, .is_section_header = true},
                    {"NSMenuItem sectionHeaderWithTitle: \"Recently Closed\"", "NSMenuItem setHidden: YES"}},
        MessageCase{"SectionHeaderBeforeMacOS14IsADisabledPlainItem",
                    13,
                    {.string_id = IDS_HISTORY_CLOSED_MAC,
                     .tag = HistoryMenuBridge::kRecentlyClosedTitle,
                     .action = "ignored:",
                     .key_equivalent = u"k",
                     .is_section_header = true},
                    {"NSMenuItem initWithTitle:action:keyEquivalent: \"Recently Closed\" nil \"\"",
                     "NSMenuItem setEnabled: NO", "NSMenuItem setTag: 401", "NSMenuItem setHidden: NO"}},
        MessageCase{"RegularItemIsSentEverySetterTagZeroIncluded",
                    15,
                    {.string_id = IDS_SHOW_ALL_MAC, .action = "unhideAllApplications:"},
                    {"NSMenuItem initWithTitle:action:keyEquivalent: \"Show All\" unhideAllApplications: \"\"",
                     "NSMenuItem setTarget: nil", "NSMenuItem setTag: 0", "NSMenuItem setKeyEquivalentModifierMask: 0",
                     "NSMenuItem setAlternate: NO", "NSMenuItem setHidden: NO"}},
        MessageCase{"SymbolImageOnMacOS26",
                    26,
                    {.string_id = IDS_PASTE_MATCH_STYLE_MAC,
                     .action = "pasteAndMatchStyle:",
                     .key_equivalent = u"V",
                     .key_equivalent_modifier_mask = kCommand,
                     .is_alternate = true,
                     .symbol_name = u"paintbrush.page.on.clipboard"},
                    {"NSMenuItem initWithTitle:action:keyEquivalent: \"Paste and Match Style\" pasteAndMatchStyle: "
                     "\"V\"",
                     "NSMenuItem setTarget: nil", "NSMenuItem setTag: 0",
                     "NSMenuItem setKeyEquivalentModifierMask: Command", "NSMenuItem setAlternate: YES",
                     "NSMenuItem setHidden: NO", "NSMenuItem setImage: symbol \"paintbrush.page.on.clipboard\""}},
        MessageCase{"NoSymbolImageBeforeMacOS26",
                    15,
                    {.string_id = IDS_DELETE_MAC, .action = "delete:", .symbol_name = u"trash"},
                    {"NSMenuItem initWithTitle:action:keyEquivalent: \"Delete\" delete: \"\"",
                     "NSMenuItem setTarget: nil", "NSMenuItem setTag: 0", "NSMenuItem setKeyEquivalentModifierMask: 0",
                     "NSMenuItem setAlternate: NO", "NSMenuItem setHidden: NO"}},
        // An item that opens a submenu sends nothing, even an empty one,
        // and is built with its submenu although hidden.
        MessageCase{
            "HiddenItemWithAnEmptySubmenuHasNoAction",
            15,
            {.string_id = IDS_BOOKMARKS_MENU,
             .tag = IDC_BOOKMARKS_MENU,
             .action = "commandDispatch:",
             .submenu = std::vector<MenuItemBuilder>{},
             .is_hidden = true},
            {"NSMenuItem initWithTitle:action:keyEquivalent: \"Bookmarks\" nil \"\"", "NSMenuItem setTarget: nil",
             "NSMenuItem setTag: 40029", "NSMenuItem setKeyEquivalentModifierMask: 0", "NSMenuItem setAlternate: NO",
             "NSMenuItem setHidden: YES", "NSMenuItem setSubmenu: \"Bookmarks\""}}),
    test_support::CaseName());

// Which key an item shows: the map's entry for its tag, else its own.
struct KeyCase {
  std::string name;
  int tag;
  // What the description asks for. The `key` and `mask` below are what the built item must show.
  std::u16string own_key;
  appkit::NSEventModifierFlags own_mask;
  std::u16string key;
  appkit::NSEventModifierFlags mask;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class BuildKeyTest : public MainMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BuildKeyTest, TheMapsEntryWinsOverTheItemsOwnKey) {
  // Title and action are fillers that the test doesn't check; the tag, key and mask decide the
  // outcome.
  const MenuItemBuilder description{.string_id = IDS_SHOW_ALL_MAC,
                                    .tag = GetParam().tag,
                                    .action = "x:",
                                    .key_equivalent = GetParam().own_key,
                                    .key_equivalent_modifier_mask = GetParam().own_mask};
  const std::shared_ptr<appkit::NSMenuItem> item = description.Build();
  EXPECT_EQ(item->keyEquivalent(), GetParam().key);
  EXPECT_EQ(appkit::modifierFlagsText(item->keyEquivalentModifierMask()), appkit::modifierFlagsText(GetParam().mask));
}

// An entry replaces key and mask together: for IDC_EXIT, Control-x becomes Command-q with nothing
// left of Control. A tag without an entry leaves both alone, and so do the tags -1 and 0.
INSTANTIATE_TEST_SUITE_P(Tags, BuildKeyTest,
                         ::testing::Values(KeyCase{"EntryOverOwnKey", IDC_EXIT, u"x", kControl, u"q", kCommand},
                                           KeyCase{"EntryWithoutOwnKey", IDC_ZOOM_PLUS, u"", 0, u"+", kCommand},
                                           KeyCase{"NoEntryKeepsOwnKey", IDC_NEW_TAB, u"t", kCommand | kShift, u"t",
                                                   kCommand | kShift},
                                           KeyCase{"TagMinusOneKeepsOwnKey", -1, u"s", kCommand, u"s", kCommand},
                                           KeyCase{"TagZeroKeepsOwnKey", 0, u"e", kCommand, u"e", kCommand}),
                         test_support::CaseName());

TEST_F(MainMenuTest, ARemovedDescriptionYieldsNothingAndLeavesNoGap) {
  // Of the four children the second and the fourth are removed. The two separators left must be at
  // indexes 0 and 1, with no null or empty item in between.
  const MenuItemBuilder description{.string_id = IDS_WINDOW_MENU_MAC,
                                    .submenu = std::vector<MenuItemBuilder>{
                                        {.is_separator = true},
                                        {.string_id = IDS_SHOW_AS_TAB, .tag = IDC_SHOW_AS_TAB, .is_removed = true},
                                        {.is_separator = true},
                                        {.is_separator = true, .is_removed = true},
                                    }};
  const std::shared_ptr<appkit::NSMenuItem> item = description.Build();
  // Checked with ASSERT because the lines below read indexes 0 and 1.
  ASSERT_EQ(item->submenu()->numberOfItems(), 2u);
  EXPECT_TRUE(item->submenu()->itemAtIndex(0)->isSeparatorItem());
  EXPECT_TRUE(item->submenu()->itemAtIndex(1)->isSeparatorItem());
  // A removed description at the top gives null instead of an item, so a caller of Build has to
  // check for it before use.
  EXPECT_EQ(MenuItemBuilder({.string_id = IDS_SHOW_ALL_MAC, .is_removed = true}).Build(), nullptr);
}

// An object that notes when a reference to it is given back.
class NotingObject : public appkit::NSObject {
 public:
  NotingObject(std::string name, std::vector<std::string>& released) : name_(std::move(name)), released_(released) {}
  // Notes each release, not just the last one, and then passes it on so that the count really
  // drops.
  void release() override {
    released_.push_back(name_);
    appkit::NSObject::release();
  }

 private:
  std::string name_;
  // A reference to the test's list, which must outlive this object.
  std::vector<std::string>& released_;
};

// Follows the parent's count through the scopes: 1 with the original, 2 while the copy exists, 1
// after the inner scope and 0 after the outer one.
TEST_F(MainMenuTest, ACopyRetainsItsTargetsAndCopiesTheTreeDeeply) {
  // Declared before the three objects, so it is destroyed after them.
  std::vector<std::string> released;
  NotingObject parent("parent", released);
  NotingObject first("first", released);
  NotingObject last("last", released);
  {
    MenuItemBuilder original{.string_id = IDS_EDIT_MENU_MAC,
                             .string_arg = u"argument",
                             .target = &parent,
                             .submenu = std::vector<MenuItemBuilder>{
                                 {.string_id = IDS_CUT_MAC, .target = &first},
                                 {.string_id = IDS_COPY_MAC, .target = &last},
                             }};
    {
      MenuItemBuilder copy = original;
      EXPECT_EQ(parent.retainCount(), 2u);
      EXPECT_EQ(first.retainCount(), 2u);
      // Changes a child and a string through the copy. If the two descriptions shared their
      // children, the original's first child would change from Cut to Paste.
      copy.submenu->front().string_id = IDS_PASTE_MAC;
      copy.string_arg += u" changed";
      EXPECT_EQ(original.submenu->front().string_id, IDS_CUT_MAC);
      EXPECT_EQ(original.string_arg, u"argument");
    }
    // The copy has given back its own reference and no more; the original still holds one on each
    // target.
    EXPECT_EQ(parent.retainCount(), 1u);
    EXPECT_EQ(last.retainCount(), 1u);
    // Drops what was noted so far: the copy's releases and those of the initializer list's
    // elements, which are copied into the vector and then destroyed. The list then holds the
    // original's releases alone.
    released.clear();
  }
  // The description's own target goes first, then its children from last
  // to first.
  EXPECT_EQ(released, (std::vector<std::string>{"parent", "last", "first"}));
  // The object is a local of the test and outlives the descriptions, so its count can still be
  // read here.
  EXPECT_EQ(parent.retainCount(), 0u);
}

}  // namespace
}  // namespace main_menu_test
