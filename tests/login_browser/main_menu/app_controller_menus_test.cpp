/*
 * Checks the main menu as start-up builds it and as the controllers change it afterwards, in the
 * browser process and in a web app's shim process. The browser tests start from the menu that
 * SetUp has built and read the same tree back after calls such as setLastProfile or
 * windowDidBecomeMain; the shim test lets AppShimController put its own menu in place. The
 * application object and the accelerator map are shared by the whole process, so both fixtures
 * reset them before and after a test.
 */
#include "platform/appkit/application.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/chromium/app/app_controller.hpp"
#include "platform/chromium/app/app_shim_controller.hpp"
#include "platform/chromium/app/browser_cr_application.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/app/share_menu_controller.hpp"
#include "platform/chromium/menus/accelerators_cocoa.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/startup/chrome_browser_main_parts_mac.hpp"
#include "platform/chromium/window/browser.hpp"
#include "tests/support/chromium/test_browser_client.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The browser process as its start-up leaves it: the application object,
// the shared controller, and the main menu built and handed to the
// controller.
class BrowserProcessMenuTest : public ::testing::Test {
 protected:
  // The order matters. The two resets come first, so that no menu or web app key of an earlier
  // test remains; the application must exist before the controller, which takes its message log;
  // and the controller must exist before the main parts run, since the menu is handed to it there.
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    AcceleratorsCocoa::ResetForTesting();
    BrowserCrApplication::sharedApplication();
    controller_ = std::make_unique<AppController>(keep_alives_, nullptr, appkit::NSApp()->messageLog());
    ChromeBrowserMainPartsMac(browser_client_).PreCreateMainMessageLoop();
    main_menu_ = appkit::NSApp()->mainMenu();
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // main_menu_ without checking it.
    ASSERT_NE(main_menu_, nullptr);
  }

  // The controller goes while the menu and the application still exist. The fixture's own
  // reference to the menu goes next, so that it does not outlive the application reset.
  void TearDown() override {
    controller_.reset();
    main_menu_.reset();
    AcceleratorsCocoa::ResetForTesting();
    appkit::NSApplication::resetSharedApplication();
  }

  // The tag must belong to an item that has a submenu. Nothing is checked here: itemWithTag gives
  // null for an unknown tag, and the dereference would then crash the test instead of failing it.
  appkit::NSMenu& Submenu(int tag) { return *main_menu_->itemWithTag(tag)->submenu(); }

  // Declared before controller_, and so destroyed after it even if TearDown did not reset the
  // controller.
  KeepAliveRegistry keep_alives_;
  test_support::TestBrowserClient browser_client_;
  std::unique_ptr<AppController> controller_;
  std::shared_ptr<appkit::NSMenu> main_menu_;
};

TEST_F(BrowserProcessMenuTest, StartUpLeavesNineMenusWithThePeopleMenuGone) {
  struct Top {
    int tag;
    bool hidden;
  };
  // The rows stand in menu bar order, because the loop compares by index. Three of the nine are
  // visible: the application menu, Edit and Window.
  const std::vector<Top> expected = {
      {IDC_CHROME_MENU, false}, {IDC_FILE_MENU, true},    {IDC_EDIT_MENU, false},
      {IDC_VIEW_MENU, true},    {IDC_HISTORY_MENU, true}, {IDC_BOOKMARKS_MENU, true},
      {IDC_TAB_MENU, true},     {IDC_WINDOW_MENU, false}, {0, true},  // Help
  };
  // Fatal on purpose: the loop reads the menu at each index up to expected.size(), which a shorter
  // menu would not have.
  ASSERT_EQ(main_menu_->numberOfItems(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(main_menu_->itemAtIndex(i)->tag(), expected[i].tag) << i;
    EXPECT_EQ(main_menu_->itemAtIndex(i)->isHidden(), expected[i].hidden) << i;
  }
  EXPECT_EQ(main_menu_->itemWithTag(IDC_PROFILE_MAIN_MENU), nullptr);
  // The product name is the build's localized one; the help item carries it.
  EXPECT_EQ(main_menu_->itemAtIndex(8)->submenu()->itemAtIndex(0)->title(), u"Tovanu Login Help");
  // The controller's last step made the application an accessory one.
  EXPECT_EQ(appkit::NSApp()->activationPolicy(), appkit::NSApplicationActivationPolicyAccessory);
}

TEST_F(BrowserProcessMenuTest, TheHistoryBridgeAcceptsTheBuiltHistoryMenu) {
  Profile profile;
  // Setting a profile is what brings the history bridge into being, so this has to come before any
  // use of historyMenuBridge().
  controller_->setLastProfile(&profile);
  ASSERT_NE(controller_->historyMenuBridge(), nullptr);
  appkit::NSMenu& history = Submenu(IDC_HISTORY_MENU);
  EXPECT_TRUE(history.itemWithTag(IDC_SHOW_HISTORY)->image().has_value());
  for (const int shown : {IDC_HOME, IDC_BACK, IDC_FORWARD, HistoryMenuBridge::kShowFullSeparator, IDC_SHOW_HISTORY})
    EXPECT_FALSE(history.itemWithTag(shown)->isHidden()) << shown;

  std::vector<HistoryMenuBridge::Entry> closed;
  // Makes twelve titles, "Closed a" to "Closed l". The menu is expected to show
  // kRecentlyClosedCount of them and not one for each entry given, so twelve must be no less than
  // that count.
  for (int i = 0; i < 12; ++i) closed.push_back({u"Closed " + std::u16string(1, static_cast<char16_t>(u'a' + i))});
  controller_->historyMenuBridge()->SetRecentlyClosed(closed);
  controller_->historyMenuBridge()->SetVisited({{u"Visited"}});
  std::vector<int> tags;
  // The closed items all carry the same tag, so a lookup by tag could not count them. Comparing
  // the whole list of tags checks their number and the order of the sections together.
  for (const auto& item : history.itemArray()) tags.push_back(item->tag());
  std::vector<int> expected = {IDC_HOME, IDC_BACK, IDC_FORWARD, HistoryMenuBridge::kRecentlyClosedSeparator,
                               HistoryMenuBridge::kRecentlyClosedTitle};
  // Inserts kRecentlyClosedCount copies of the one tag, right after the section's title.
  expected.insert(expected.end(), HistoryMenuBridge::kRecentlyClosedCount, HistoryMenuBridge::kRecentlyClosed);
  for (const int tag : {HistoryMenuBridge::kVisitedSeparator, HistoryMenuBridge::kVisitedTitle,
                        HistoryMenuBridge::kVisited, HistoryMenuBridge::kShowFullSeparator, IDC_SHOW_HISTORY})
    expected.push_back(tag);
  EXPECT_EQ(tags, expected);
  EXPECT_FALSE(history.itemWithTag(HistoryMenuBridge::kRecentlyClosedTitle)->isHidden());
  // The bridge never shows the top-level History item.
  EXPECT_TRUE(main_menu_->itemWithTag(IDC_HISTORY_MENU)->isHidden());
}

TEST_F(BrowserProcessMenuTest, AHistoryMenuWithAnItemTheBridgeDoesNotKnowIsFatal) {
  // Reload, for one, belongs in the View menu only.
  std::shared_ptr<appkit::NSMenuItem> reload = appkit::NSMenuItem::initWithTitle(u"Reload", "commandDispatch:", u"");
  reload->setTag(IDC_RELOAD);
  // The item has to be in place before the profile is set, because that is when the bridge goes
  // through the menu's tags.
  Submenu(IDC_HISTORY_MENU).addItem(reload);
  Profile profile;
  // The statement runs in a child process, so the controller here never gets the profile and
  // TearDown works as usual. The pattern is matched against the child's error output and ties the
  // test to the numeric value of IDC_RELOAD.
  EXPECT_DEATH(controller_->setLastProfile(&profile), "unknown tag 33002");
}

TEST_F(BrowserProcessMenuTest, ANewLastProfileGivesBookmarksItsMenuAndKeepsItHidden) {
  appkit::NSMenuItem& bookmarks = *main_menu_->itemWithTag(IDC_BOOKMARKS_MENU);
  const appkit::NSMenu* built = bookmarks.submenu().get();
  Profile first;
  Profile second;
  // Drops what start-up logged, so that the comparison below sees only the lines of the three
  // calls.
  bookmarks.messageLog()->clear();
  controller_->setLastProfile(&first);
  const appkit::NSMenu* first_menu = bookmarks.submenu().get();
  controller_->setLastProfile(&first);  // the same profile: nothing
  controller_->setLastProfile(&second);
  EXPECT_TRUE(bookmarks.isHidden());
  EXPECT_NE(first_menu, built);
  EXPECT_NE(bookmarks.submenu().get(), first_menu);
  // Each change of profile logs three lines: show the item, set the submenu, hide the item again.
  // Two changes give six, and the repeated call with the first profile adds none.
  EXPECT_EQ(bookmarks.messageLog()->lines(),
            (std::vector<std::string>{"NSMenuItem setHidden: NO", "NSMenuItem setSubmenu: \"Bookmarks\"",
                                      "NSMenuItem setHidden: YES", "NSMenuItem setHidden: NO",
                                      "NSMenuItem setSubmenu: \"Bookmarks\"", "NSMenuItem setHidden: YES"}));
}

TEST_F(BrowserProcessMenuTest, TheOpenTabsFollowTheTabMenusLastSeparatorWhileANormalWindowIsMain) {
  appkit::NSMenu& tab_menu = Submenu(IDC_TAB_MENU);
  // Counted before any window becomes main. Tab items are appended, so the first tab lands at this
  // index and the second one after it.
  const std::size_t static_items = tab_menu.numberOfItems();
  ASSERT_TRUE(tab_menu.itemAtIndex(static_items - 1)->isSeparatorItem());

  // A Browser with default parameters counts as a normal window. The flag beside each title marks
  // the active tab, which shows up as the On state of its item.
  controller_->windowDidBecomeMain(Browser({}), {{u"Inbox", false}, {u"Sign in", true}});
  ASSERT_EQ(tab_menu.numberOfItems(), static_items + 2);
  const appkit::NSMenuItem& inbox = *tab_menu.itemAtIndex(static_items);
  const appkit::NSMenuItem& sign_in = *tab_menu.itemAtIndex(static_items + 1);
  EXPECT_EQ(inbox.title(), u"Inbox");
  EXPECT_EQ(inbox.action(), "activateTab:");
  EXPECT_EQ(inbox.target(), &controller_->tabMenuBridge()->listener());
  EXPECT_EQ(inbox.state(), appkit::NSControlStateValueOff);
  EXPECT_EQ(sign_in.state(), appkit::NSControlStateValueOn);
  EXPECT_TRUE(main_menu_->itemWithTag(IDC_TAB_MENU)->isHidden());

  // Any tab items are taken out again along with the bridge, so inbox and sign_in must not be read
  // after this call.
  controller_->windowDidBecomeMain(Browser({.type = Browser::TYPE_POPUP}), {{u"Pop-up", true}});
  EXPECT_EQ(controller_->tabMenuBridge(), nullptr);
  EXPECT_EQ(tab_menu.numberOfItems(), static_items);
}

TEST_F(BrowserProcessMenuTest, LaunchingGivesTheHiddenFileMenusShareItemItsSubmenu) {
  appkit::NSMenu& file_menu = Submenu(IDC_FILE_MENU);
  // The pointer stays good across the launch call, which gives this same item a submenu and does
  // not replace the item.
  appkit::NSMenuItem* share = file_menu.itemWithTitle(u"Share");
  ASSERT_NE(share, nullptr);
  EXPECT_FALSE(share->hasSubmenu());

  controller_->applicationWillFinishLaunching({appkit::NSApplicationWillFinishLaunchingNotification, appkit::NSApp()});
  ASSERT_TRUE(share->hasSubmenu());
  EXPECT_EQ(share->submenu()->title(), u"Share");
  EXPECT_EQ(share->submenu()->numberOfItems(), 0u);
  // The cast gives null both for a missing delegate and for one of another type, so a single check
  // covers both.
  EXPECT_NE(dynamic_cast<const ShareMenuController*>(share->submenu()->delegate()), nullptr);
  EXPECT_EQ(share->action(), "");
  EXPECT_TRUE(main_menu_->itemWithTag(IDC_FILE_MENU)->isHidden());
}

TEST_F(BrowserProcessMenuTest, ValidationHidesTheShowAsTabItemEachTime) {
  appkit::NSMenuItem& show_as_tab = *Submenu(IDC_WINDOW_MENU).itemWithTag(IDC_SHOW_AS_TAB);
  // Shown first, so that the hidden state found below can only come from the validation call.
  show_as_tab.setHidden(false);
  EXPECT_FALSE(controller_->validateUserInterfaceItem(show_as_tab));
  EXPECT_TRUE(show_as_tab.isHidden());
  // The counterpart: another item of the same menu is accepted and stays visible, so validation
  // does not turn down the whole Window menu.
  appkit::NSMenuItem& minimize = *Submenu(IDC_WINDOW_MENU).itemWithTag(IDC_MINIMIZE_WINDOW);
  EXPECT_TRUE(controller_->validateUserInterfaceItem(minimize));
  EXPECT_FALSE(minimize.isHidden());
}

// An installed web app's shim process.
class AppShimMenuTest : public ::testing::Test {
 protected:
  // Uses the plain application class and builds no menu; the shim controller supplies that in the
  // test.
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    AcceleratorsCocoa::ResetForTesting();
    appkit::NSApplication::sharedApplication();
  }
  // The shim is a local of the test body, so it is already gone when the application is reset.
  void TearDown() override {
    AcceleratorsCocoa::ResetForTesting();
    appkit::NSApplication::resetSharedApplication();
  }
};

TEST_F(AppShimMenuTest, ThePeopleMenuShowsOnlyWhileTheBrowserOffersProfiles) {
  AppShimController shim(u"Calendar");
  shim.OnShimConnected();
  ASSERT_EQ(appkit::NSApp()->mainMenu(), shim.main_menu());
  // The same item is followed through the whole test: hidden without a submenu, shown with one,
  // then hidden and emptied again.
  appkit::NSMenuItem& people = *shim.main_menu()->itemWithTag(IDC_PROFILE_MAIN_MENU);
  EXPECT_TRUE(people.isHidden());
  EXPECT_FALSE(people.hasSubmenu());
  EXPECT_EQ(shim.main_menu()->itemWithTag(IDC_BOOKMARKS_MENU), nullptr);
  EXPECT_EQ(shim.main_menu()->itemWithTag(IDC_TAB_MENU), nullptr);

  const appkit::NSImage icon = *appkit::NSImage::imageWithPrivateSystemSymbolName(u"person", std::nullopt);
  // Home leaves out the active flag and the icon, so its item must come out in the Off state and
  // without an image, next to Work with both.
  shim.SetProfileMenuItems({{.title = u"Work", .tag = 1, .active = true, .icon = icon}, {.title = u"Home", .tag = 2}});
  EXPECT_FALSE(people.isHidden());
  ASSERT_TRUE(people.hasSubmenu());
  const appkit::NSMenu& profiles = *people.submenu();
  EXPECT_EQ(profiles.title(), u"People");
  ASSERT_EQ(profiles.numberOfItems(), 2u);
  EXPECT_EQ(profiles.itemAtIndex(0)->title(), u"Work");
  EXPECT_EQ(profiles.itemAtIndex(0)->tag(), 1);
  EXPECT_EQ(profiles.itemAtIndex(0)->state(), appkit::NSControlStateValueOn);
  EXPECT_EQ(profiles.itemAtIndex(0)->target(), &shim);
  EXPECT_EQ(profiles.itemAtIndex(0)->image()->symbolName(), u"person");
  EXPECT_EQ(profiles.itemAtIndex(1)->state(), appkit::NSControlStateValueOff);
  EXPECT_FALSE(profiles.itemAtIndex(1)->image().has_value());

  // An empty list takes the submenu away as well as hiding the item, so the profiles reference
  // must not be used from here on.
  shim.SetProfileMenuItems({});
  EXPECT_TRUE(people.isHidden());
  EXPECT_FALSE(people.hasSubmenu());
  // View and History stay hidden in the shim.
  EXPECT_TRUE(shim.main_menu()->itemWithTag(IDC_VIEW_MENU)->isHidden());
  EXPECT_TRUE(shim.main_menu()->itemWithTag(IDC_HISTORY_MENU)->isHidden());
}

}  // namespace
