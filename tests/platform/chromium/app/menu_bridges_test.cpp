/*
 * Builds small menus by hand and checks what two bridges do to them. HistoryMenuBridge works on
 * the History submenu of the shared application's main menu, filling in visited and recently
 * closed entries and hiding the headings that have none. TabMenuBridge adds one item per tab to
 * the submenu of the item it is given. Both take their own items out again when destroyed and
 * leave the static ones, so the tests use inner scopes and count the items afterwards.
 */
#include "platform/appkit/application.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/app/tab_menu_bridge.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/profiles/profile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The tag is what the tests go by; title and action are filler.
std::shared_ptr<appkit::NSMenuItem> Tagged(int tag, bool separator = false) {
  auto item = separator ? appkit::NSMenuItem::separatorItem() : appkit::NSMenuItem::initWithTitle(u"x", "y:", u"");
  item->setTag(tag);
  return item;
}

// A main menu whose History submenu holds what the bridge knows, nothing
// else.
class HistoryMenuBridgeTest : public ::testing::Test {
 protected:
  // Lays out eight static items: two commands, three separators, two headings and the full history
  // command. The number is checked again after a bridge has gone, so adding an item here changes
  // that expectation too.
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    auto history = appkit::NSMenu::initWithTitle(u"History");
    for (const int tag : {IDC_BACK, IDC_FORWARD}) history->addItem(Tagged(tag));
    history->addItem(Tagged(HistoryMenuBridge::kRecentlyClosedSeparator, true));
    history->addItem(Tagged(HistoryMenuBridge::kRecentlyClosedTitle));
    history->addItem(Tagged(HistoryMenuBridge::kVisitedSeparator, true));
    history->addItem(Tagged(HistoryMenuBridge::kVisitedTitle));
    history->addItem(Tagged(HistoryMenuBridge::kShowFullSeparator, true));
    history->addItem(Tagged(IDC_SHOW_HISTORY));
    auto top = Tagged(IDC_HISTORY_MENU);
    top->setSubmenu(history);
    auto main = appkit::NSMenu::initWithTitle(u"");
    main->addItem(top);
    appkit::NSApplication::sharedApplication().setMainMenu(main);
    // A plain pointer is enough because the application holds the main menu, and through it the
    // History item and this submenu, until TearDown resets it.
    history_ = history.get();
  }
  void TearDown() override { appkit::NSApplication::resetSharedApplication(); }

  // The tag must belong to an item in the menu, as the lookup result is dereferenced at once.
  bool Hidden(int tag) { return history_->itemWithTag(tag)->isHidden(); }
  // Entries made by the bridge share one tag per kind, so they are counted rather than looked up.
  std::size_t Count(int tag) {
    std::size_t count = 0;
    for (const auto& item : history_->itemArray()) count += item->tag() == tag ? 1 : 0;
    return count;
  }

  appkit::NSMenu* history_ = nullptr;
};

TEST_F(HistoryMenuBridgeTest, AProfileThatKeepsNoHistoryShowsOnlyRecentlyClosed) {
  Profile incognito(Profile::ProfileType::kIncognito);
  HistoryMenuBridge bridge(&incognito);
  // Visited pages are reported on purpose: the items checked next must stay hidden although there
  // is something to list.
  bridge.SetVisited({{u"Page"}});
  EXPECT_TRUE(Hidden(HistoryMenuBridge::kVisitedTitle));
  EXPECT_TRUE(Hidden(HistoryMenuBridge::kShowFullSeparator));
  EXPECT_TRUE(Hidden(IDC_SHOW_HISTORY));
  EXPECT_TRUE(Hidden(HistoryMenuBridge::kRecentlyClosedTitle));
  bridge.SetRecentlyClosed({{u"Tab"}});
  EXPECT_FALSE(Hidden(HistoryMenuBridge::kRecentlyClosedSeparator));
  EXPECT_FALSE(Hidden(HistoryMenuBridge::kRecentlyClosedTitle));
}

TEST_F(HistoryMenuBridgeTest, EntriesAreReplacedOnEachReportAndGoWithTheBridge) {
  Profile profile;
  {
    HistoryMenuBridge bridge(&profile);
    bridge.SetVisited({{u"One"}, {u"Two"}});
    // The second report replaces the first: one entry remains, not three.
    bridge.SetVisited({{u"Three"}});
    ASSERT_EQ(Count(HistoryMenuBridge::kVisited), 1u);
    const long title = history_->indexOfItem(history_->itemWithTag(HistoryMenuBridge::kVisitedTitle));
    // Entries follow directly after their heading. The reference is good only while the item is in
    // the menu, so it is used before the next SetVisited call.
    const appkit::NSMenuItem& entry = *history_->itemAtIndex(static_cast<std::size_t>(title) + 1);
    EXPECT_EQ(entry.title(), u"Three");
    EXPECT_EQ(entry.action(), "openHistoryMenuItem:");
    EXPECT_EQ(entry.target(), &bridge);
    // Leaves one closed entry in the menu, so that the bridge's destruction has something to
    // remove.
    bridge.SetRecentlyClosed({{u"Closed"}});
    bridge.SetVisited({});
    EXPECT_EQ(Count(HistoryMenuBridge::kVisited), 0u);
    EXPECT_TRUE(Hidden(HistoryMenuBridge::kVisitedTitle));
  }
  EXPECT_EQ(Count(HistoryMenuBridge::kRecentlyClosed), 0u);
  EXPECT_EQ(history_->numberOfItems(), 8u);
}

TEST(HistoryMenuBridgeWithoutMenu, DoesNothingWithoutAHistoryMenu) {
  appkit::NSApplication::resetSharedApplication();
  // A fresh application has no main menu set, so the bridge finds nothing to fill and must put up
  // with that.
  appkit::NSApplication::sharedApplication();
  Profile profile;
  HistoryMenuBridge bridge(&profile);
  bridge.SetRecentlyClosed({{u"Tab"}});
  EXPECT_EQ(bridge.HistoryMenu(), nullptr);
  appkit::NSApplication::resetSharedApplication();
}

TEST(TabMenuBridge, TakesItsItemsOutAgainAndLeavesTheStaticOnes) {
  auto tab_menu = appkit::NSMenu::initWithTitle(u"Tab");
  tab_menu->addItem(Tagged(IDC_SELECT_NEXT_TAB));
  tab_menu->addItem(appkit::NSMenuItem::separatorItem());
  auto top = Tagged(IDC_TAB_MENU);
  top->setSubmenu(tab_menu);
  {
    // The bridge gets a plain pointer, so the menu item has to outlive it. Three tabs join the two
    // static items, which makes five, with the tabs at indices 2 to 4.
    TabMenuBridge bridge(top.get(), {{u"A", true}, {u"B", false}, {u"C", false}});
    ASSERT_EQ(tab_menu->numberOfItems(), 5u);
    EXPECT_EQ(tab_menu->itemAtIndex(2)->title(), u"A");
    EXPECT_EQ(tab_menu->itemAtIndex(4)->title(), u"C");
  }
  ASSERT_EQ(tab_menu->numberOfItems(), 2u);
  EXPECT_TRUE(tab_menu->itemAtIndex(1)->isSeparatorItem());
}

}  // namespace
