/*
 * Checks menus and their items, the menus an application keeps, the Retained holder and the text
 * forms of modifier flags and strings. A menu shares ownership of its items, while an item knows
 * at most one menu, and that link is cleared when the item is removed or the menu goes away.
 * Setters and a menu's searches by tag or title each add a line to the log of the object they are
 * called on. Several tests compare a whole log, so a message added, dropped or moved fails them.
 */
#include "platform/appkit/menu.hpp"
#include "platform/appkit/application.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/object.hpp"
#include "platform/appkit/system_version.hpp"
#include "platform/appkit/unrecognized_selector.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using appkit::NSMenu;
using appkit::NSMenuItem;

TEST(MenuItem, NewItemsStartAsAppKitMakesThem) {
  auto item = NSMenuItem::initWithTitle(u"Copy", "copy:", u"c");
  EXPECT_TRUE(item->isEnabled());
  EXPECT_FALSE(item->isHidden());
  EXPECT_EQ(item->tag(), 0);
  EXPECT_EQ(item->target(), nullptr);
  // Command is the modifier from the start, without being set.
  EXPECT_EQ(item->keyEquivalentModifierMask(), appkit::NSEventModifierFlagCommand);
  EXPECT_FALSE(item->hasSubmenu());

  auto separator = NSMenuItem::separatorItem();
  EXPECT_TRUE(separator->isSeparatorItem());
  EXPECT_FALSE(separator->isEnabled());
  EXPECT_EQ(separator->tag(), 0);
}

TEST(MenuItem, SectionHeadersExistFromMacOS14On) {
  {
    // The inner block ends this override before the next one begins, so the two versions do not
    // overlap.
    appkit::ScopedMacOSMajorVersion version(13);
    // Calling a method that the running system lacks fails as an unrecognized selector, so callers
    // have to check the version first.
    EXPECT_THROW(NSMenuItem::sectionHeaderWithTitle(u"Recent"), appkit::UnrecognizedSelector);
  }
  appkit::ScopedMacOSMajorVersion version(14);
  auto header = NSMenuItem::sectionHeaderWithTitle(u"Recent");
  EXPECT_TRUE(header->isSectionHeader());
  EXPECT_FALSE(header->isEnabled());
  EXPECT_EQ(header->title(), u"Recent");
}

TEST(MenuItem, RecordsWhatSetsItsPropertiesInOrderButNotReads) {
  appkit::NSApplication application;
  auto item = NSMenuItem::initWithTitle(u"Quit \u2026", "terminate:", u"q");
  // The target is given as a plain pointer. The application is declared before the item and so
  // outlives it.
  item->setTarget(&application);
  item->setTag(34031);
  item->setKeyEquivalentModifierMask(appkit::NSEventModifierFlagCommand | appkit::NSEventModifierFlagShift);
  (void)item->isHidden();
  (void)item->tag();
  item->setHidden(true);
  item->setImage(appkit::NSImage::imageWithPrivateSystemSymbolName(u"doc", std::nullopt));
  item->setSubmenu(NSMenu::initWithTitle(u"Sub"));
  item->setSubmenu(nullptr);
  // The two reads before setHidden leave no line. The flags print as Shift|Command although
  // Command was named first, and clearing the submenu is logged as nil.
  EXPECT_EQ(item->messageLog()->lines(),
            (std::vector<std::string>{"NSMenuItem initWithTitle:action:keyEquivalent: \"Quit \u2026\" terminate: \"q\"",
                                      "NSMenuItem setTarget: NSApp", "NSMenuItem setTag: 34031",
                                      "NSMenuItem setKeyEquivalentModifierMask: Shift|Command",
                                      "NSMenuItem setHidden: YES", "NSMenuItem setImage: symbol \"doc\"",
                                      "NSMenuItem setSubmenu: \"Sub\"", "NSMenuItem setSubmenu: nil"}));
  EXPECT_FALSE(item->hasSubmenu());
}

TEST(Menu, AnItemBelongsToOneMenuAtATime) {
  auto first = NSMenu::initWithTitle(u"First");
  auto second = NSMenu::initWithTitle(u"Second");
  auto item = NSMenuItem::initWithTitle(u"Item", "x:", u"");
  first->addItem(item);
  EXPECT_EQ(item->menu(), first.get());
  // An item that already has a menu is refused, not moved. Adding it again to its own menu is
  // refused in the same way.
  EXPECT_THROW(second->addItem(item), std::logic_error);
  EXPECT_THROW(first->addItem(item), std::logic_error);
  // Removal clears the item's link to its menu, which is what lets the second menu take it below.
  first->removeItem(item.get());
  EXPECT_EQ(item->menu(), nullptr);
  // Also shows that the refused second add left no duplicate behind.
  EXPECT_EQ(first->numberOfItems(), 0u);
  second->addItem(item);
  EXPECT_EQ(item->menu(), second.get());
}

TEST(Menu, InsertsRemovesAndFindsItsOwnItemsByTag) {
  auto menu = NSMenu::initWithTitle(u"Menu");
  auto a = NSMenuItem::initWithTitle(u"A", "a:", u"");
  auto b = NSMenuItem::initWithTitle(u"B", "b:", u"");
  auto c = NSMenuItem::initWithTitle(u"C", "c:", u"");
  a->setTag(7);
  c->setTag(7);
  menu->addItem(a);
  menu->addItem(c);
  // Goes between the other two, so the order is now A, B, C.
  menu->insertItem(b, 1);
  // With three items, 4 lies beyond the end. The refused insert also leaves no line in the log
  // compared below.
  EXPECT_THROW(menu->insertItem(NSMenuItem::separatorItem(), 4), std::out_of_range);

  // Only the menu's own items count, and the first with the tag wins.
  auto nested = NSMenuItem::initWithTitle(u"Nested", "n:", u"");
  nested->setTag(9);
  auto submenu = NSMenu::initWithTitle(u"Sub");
  submenu->addItem(nested);
  b->setSubmenu(submenu);
  // A and C both have tag 7, and A stands first. The search for 9 does not go down into B's
  // submenu.
  EXPECT_EQ(menu->itemWithTag(7), a.get());
  EXPECT_EQ(menu->itemWithTag(9), nullptr);

  menu->removeItem(a.get());
  menu->removeItem(nested.get());  // not this menu's: nothing happens
  // With A gone, C is the first item with tag 7, and B has moved from index 1 to 0.
  EXPECT_EQ(menu->itemWithTag(7), c.get());
  EXPECT_EQ(menu->indexOfItem(b.get()), 0);
  EXPECT_EQ(menu->indexOfItem(a.get()), -1);
  // Searches by tag are logged even when they find nothing, and so is the removal of an item from
  // another menu. indexOfItem is not logged.
  EXPECT_EQ(menu->messageLog()->lines(),
            (std::vector<std::string>{"NSMenu initWithTitle: \"Menu\"", "NSMenu addItem: \"A\"",
                                      "NSMenu addItem: \"C\"", "NSMenu insertItem:atIndex: \"B\" 1",
                                      "NSMenu itemWithTag: 7", "NSMenu itemWithTag: 9", "NSMenu removeItem: \"A\"",
                                      "NSMenu removeItem: (not in the menu)", "NSMenu itemWithTag: 7"}));
}

TEST(Menu, FindsItsOwnItemsByTitleAndRecordsItsDelegate) {
  appkit::NSObject delegate;
  auto menu = NSMenu::initWithTitle(u"File");
  auto share = NSMenuItem::initWithTitle(u"Share", "", u"");
  menu->addItem(NSMenuItem::initWithTitle(u"Print\u2026", "print:", u"p"));
  menu->addItem(share);
  EXPECT_EQ(menu->itemWithTitle(u"Share"), share.get());
  // Titles are compared character by character, so an ampersand is not skipped as a mnemonic mark.
  EXPECT_EQ(menu->itemWithTitle(u"S&hare"), nullptr);
  menu->setDelegate(&delegate);
  EXPECT_EQ(menu->delegate(), &delegate);
  // The menu does not retain its delegate, so whoever sets it must keep it alive or set it back to
  // null.
  EXPECT_EQ(delegate.retainCount(), 0u);
  menu->setDelegate(nullptr);
  EXPECT_EQ(menu->delegate(), nullptr);
  EXPECT_EQ(menu->messageLog()->lines(),
            (std::vector<std::string>{"NSMenu initWithTitle: \"File\"", "NSMenu addItem: \"Print\u2026\"",
                                      "NSMenu addItem: \"Share\"", "NSMenu itemWithTitle: \"Share\"",
                                      "NSMenu itemWithTitle: \"S&hare\"", "NSMenu setDelegate: NSObject",
                                      "NSMenu setDelegate: nil"}));
}

TEST(Menu, ItemsOutliveTheirMenuWithoutOne) {
  auto item = NSMenuItem::initWithTitle(u"Item", "x:", u"");
  // The menu is a temporary and is destroyed at the end of this statement. The item lives on
  // through the test's own reference, and its link must then be null, not left pointing at the old
  // menu.
  NSMenu::initWithTitle(u"Gone")->addItem(item);
  EXPECT_EQ(item->menu(), nullptr);
}

TEST(Application, KeepsTheMenusItIsGiven) {
  appkit::NSApplication application;
  auto main = NSMenu::initWithTitle(u"");
  auto services = NSMenu::initWithTitle(u"Services");
  application.setMainMenu(main);
  application.setServicesMenu(services);
  // No one else keeps this menu, so reading its title below shows that the application shares
  // ownership.
  application.setWindowsMenu(NSMenu::initWithTitle(u"Window"));
  // Null is accepted, and the log shows it as nil.
  application.setHelpMenu(nullptr);
  EXPECT_EQ(application.mainMenu(), main);
  EXPECT_EQ(application.servicesMenu(), services);
  ASSERT_NE(application.windowsMenu(), nullptr);
  EXPECT_EQ(application.windowsMenu()->title(), u"Window");
  EXPECT_EQ(application.helpMenu(), nullptr);
  EXPECT_EQ(application.messageLog()->lines(),
            (std::vector<std::string>{"NSApp setMainMenu: \"\"", "NSApp setServicesMenu: \"Services\"",
                                      "NSApp setWindowsMenu: \"Window\"", "NSApp setHelpMenu: nil"}));
}

TEST(Retained, HoldsAReferenceForAsLongAsItLives) {
  // Lives on the stack with no references at first. It is still used after its count is back at 0,
  // so the last release does not destroy it.
  appkit::NSObject object;
  {
    appkit::Retained<appkit::NSObject> first(&object);
    EXPECT_EQ(object.retainCount(), 1u);
    appkit::Retained<appkit::NSObject> copy = first;
    EXPECT_EQ(object.retainCount(), 2u);
    // Assigning an empty holder gives up the reference held before, so the count falls from 2 to
    // 1.
    copy = appkit::Retained<appkit::NSObject>();
    EXPECT_EQ(object.retainCount(), 1u);
    copy = first;
    EXPECT_EQ(object.retainCount(), 2u);
  }
  // Both holders went out of scope with the block, and each gave back one reference.
  EXPECT_EQ(object.retainCount(), 0u);
  // One release too many throws instead of taking the count below zero.
  EXPECT_THROW(object.release(), std::logic_error);
}

TEST(ModifierFlags, PrintInAFixedOrder) {
  EXPECT_EQ(appkit::modifierFlagsText(0), "0");
  // Combining flags with | keeps no order, so the order in the text comes from modifierFlagsText
  // itself. No flags at all print as 0, not as an empty text.
  EXPECT_EQ(appkit::modifierFlagsText(appkit::NSEventModifierFlagFunction | appkit::NSEventModifierFlagCommand |
                                      appkit::NSEventModifierFlagControl),
            "Control|Command|Function");
}

TEST(String, PrintsAsUTF8) {
  // The ellipsis is one UTF-16 unit and becomes three bytes.
  EXPECT_EQ(appkit::toString(u"Show All\u2026"), "Show All\xE2\x80\xA6");
  // This character lies above U+FFFF, so UTF-16 holds it as the pair D83D DE00. The two must be
  // joined before encoding, which gives one sequence of four bytes; encoding each half alone would
  // give invalid UTF-8.
  EXPECT_EQ(appkit::toString(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

}  // namespace
