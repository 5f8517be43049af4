/*
 * Checks how a key press is resolved to a menu item and then to a command. The fixture builds a
 * main menu on the shared application, and TagFor turns an accelerator into a key-down event and
 * reports the tag of the item that MenuItemForKeyEvent finds. CommandForKeyEvent looks in the same
 * menu first and falls back to the browser's own shortcuts. The application object is shared by
 * the process, so the tests reset it before and after use.
 */
#include "platform/chromium/menus/global_keyboard_shortcuts.hpp"

#include "platform/appkit/application.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "tests/support/chromium/key_down_event.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using appkit::NSMenu;
using appkit::NSMenuItem;

constexpr int kCommand = ui::EF_COMMAND_DOWN;
constexpr int kShiftCommand = ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN;

// The tag identifies the item in the tests and is also what CommandForKeyEvent reports as the
// command.
std::shared_ptr<NSMenuItem> Item(int tag, const char16_t* key, appkit::NSEventModifierFlags mask) {
  auto item = NSMenuItem::initWithTitle(u"Item", "commandDispatch:", key);
  item->setTag(tag);
  item->setKeyEquivalentModifierMask(mask);
  return item;
}

// A main menu of two menus, the first with a Services submenu.
class KeyLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    // Taken after the reset, so it points to the application that this test will use.
    app_ = &appkit::NSApplication::sharedApplication();
    auto main = NSMenu::initWithTitle(u"");
    auto first = NSMenu::initWithTitle(u"First");
    auto services = NSMenu::initWithTitle(u"Services");
    services->addItem(Item(1, u"s", appkit::NSEventModifierFlagCommand));
    auto services_item = NSMenuItem::initWithTitle(u"Services", "", u"");
    services_item->setSubmenu(services);
    first->addItem(services_item);
    // The capital letter stands for Shift, which is why the mask holds Command alone.
    hidden_ = Item(2, u"W", appkit::NSEventModifierFlagCommand);
    hidden_->setHidden(true);
    first->addItem(hidden_);
    // Has the same key as item 5 and comes before it, so a search that accepted disabled items
    // would answer 3.
    disabled_ = Item(3, u"d", appkit::NSEventModifierFlagCommand);
    disabled_->setEnabled(false);
    first->addItem(disabled_);
    // An item without a key equivalent, which no lookup in these tests should return.
    first->addItem(Item(4, u"", appkit::NSEventModifierFlagCommand));
    auto second = NSMenu::initWithTitle(u"Second");
    second->addItem(Item(5, u"d", appkit::NSEventModifierFlagCommand));
    auto nested = NSMenu::initWithTitle(u"Nested");
    // Items 6 and 7 share a key, so the answer shows which of them the search reaches first.
    nested->addItem(Item(6, u"1", appkit::NSEventModifierFlagCommand));
    nested->addItem(Item(7, u"1", appkit::NSEventModifierFlagCommand));
    auto nested_item = NSMenuItem::initWithTitle(u"Nested", "", u"");
    nested_item->setSubmenu(nested);
    second->addItem(nested_item);
    for (auto& menu : {first, second}) {
      auto top = NSMenuItem::initWithTitle(menu->title(), "", u"");
      top->setSubmenu(menu);
      main->addItem(top);
    }
    app_->setMainMenu(main);
    // This is the same submenu that hangs in the first menu, so item 1 can be reached from the
    // main menu and still has to be passed over.
    app_->setServicesMenu(services);
  }
  void TearDown() override { appkit::NSApplication::resetSharedApplication(); }

  // Turns a null result into kNoCommand, so that hits and misses can both be compared as numbers.
  static int TagFor(const ui::Accelerator& accelerator) {
    const NSMenuItem* item = MenuItemForKeyEvent(test_support::KeyDownEventFor(accelerator));
    return item == nullptr ? kNoCommand : item->tag();
  }

  appkit::NSApplication* app_ = nullptr;
  std::shared_ptr<NSMenuItem> hidden_;
  std::shared_ptr<NSMenuItem> disabled_;
};

TEST_F(KeyLookupTest, FindsHiddenItemsAndSkipsDisabledOnesAndTheServicesMenu) {
  EXPECT_EQ(TagFor({ui::VKEY_W, kShiftCommand}), 2);
  EXPECT_EQ(TagFor({ui::VKEY_D, kCommand}), 5);
  EXPECT_EQ(TagFor({ui::VKEY_S, kCommand}), kNoCommand);
}

TEST_F(KeyLookupTest, MatchesTheModifiersExactly) {
  // "W" takes Shift to type; without it the key types "w".
  EXPECT_EQ(TagFor({ui::VKEY_W, kCommand}), kNoCommand);
  // The character matches item 2, but Option is not in its mask.
  EXPECT_EQ(TagFor({ui::VKEY_W, kShiftCommand | ui::EF_ALT_DOWN}), kNoCommand);
  // With Shift the key types "D", while items 3 and 5 ask for "d".
  EXPECT_EQ(TagFor({ui::VKEY_D, kShiftCommand}), kNoCommand);
  EXPECT_EQ(TagFor({ui::VKEY_D, ui::EF_CONTROL_DOWN}), kNoCommand);
}

TEST_F(KeyLookupTest, TheFirstMatchDepthFirstWins) { EXPECT_EQ(TagFor({ui::VKEY_1, kCommand}), 6); }

TEST_F(KeyLookupTest, TheMainMenuComesBeforeTheBrowsersOwnShortcuts) {
  const CommandForKeyEventResult menu = CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_1, kCommand}));
  EXPECT_EQ(menu.chrome_command, 6);
  EXPECT_TRUE(menu.from_main_menu);
  // No menu item has Command+2, so the browser's own shortcuts answer, and from_main_menu tells
  // the two sources apart.
  const CommandForKeyEventResult own = CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_2, kCommand}));
  EXPECT_EQ(own.chrome_command, IDC_SELECT_TAB_1);
  EXPECT_FALSE(own.from_main_menu);
  const CommandForKeyEventResult tab =
      CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_TAB, ui::EF_CONTROL_DOWN}));
  EXPECT_EQ(tab.chrome_command, IDC_SELECT_NEXT_TAB);
  EXPECT_EQ(CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_TAB, ui::EF_SHIFT_DOWN | ui::EF_CONTROL_DOWN}))
                .chrome_command,
            IDC_SELECT_PREVIOUS_TAB);
  EXPECT_FALSE(CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_2, ui::EF_CONTROL_DOWN})).found());
  // The accelerator list has Command+T for a new tab, but this menu has no item for it and the own
  // shortcuts don't have it either.
  EXPECT_FALSE(CommandForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_T, kCommand})).found());
}

// Covers two states: just after a reset, and with an application that has no main menu.
TEST(KeyLookup, NoMainMenuFindsNothing) {
  appkit::NSApplication::resetSharedApplication();
  EXPECT_EQ(MenuItemForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_Q, kCommand})), nullptr);
  // Called for its effect: it brings the shared application into being without giving it a menu.
  appkit::NSApplication::sharedApplication();
  EXPECT_EQ(MenuItemForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_Q, kCommand})), nullptr);
  appkit::NSApplication::resetSharedApplication();
}

}  // namespace
