/*
 * Checks the login browser's whole main menu, built for a browser or a web app process on several
 * macOS versions, against tables of expected rows. The tables nest through pointers, with the main
 * menu's table as the root. MenuComparer drops the rows of the other process, pairs the rest with
 * the built items by position and walks down into each submenu. A second suite checks which built
 * menus the application object gets and where the product name shows up. The version has to be set
 * before the menu is built, because the items depend on it.
 */
#include "platform/appkit/menu.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "tests/login_browser/main_menu/main_menu_fixture.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace main_menu_test {
namespace {

using appkit::NSEventModifierFlags;

// No Shift constant is needed for the rows: AppKit reads an upper-case key equivalent as the key
// with Shift, so u"W" with kCommand is Shift-Command-W and u"w" is Command-W.
constexpr NSEventModifierFlags kControl = appkit::NSEventModifierFlagControl;
constexpr NSEventModifierFlags kOption = appkit::NSEventModifierFlagOption;
constexpr NSEventModifierFlags kCommand = appkit::NSEventModifierFlagCommand;
constexpr NSEventModifierFlags kFunction = appkit::NSEventModifierFlagFunction;

// Selects the checks that CompareItem makes. Key, mask and alternate flag are compared for kItem
// alone; tag, action, target, hidden state, image and submenu are compared for all three kinds.
enum class Kind { kItem, kSeparator, kSectionHeader };
// In which processes' main menus a row exists.
enum class In { kBoth, kBrowser, kWebApp };
// The application object is made anew for each test, so a constant table can't hold its address.
// CompareItem turns kApplication into the pointer it was given.
enum class Target { kNil, kApplication };

// One built item as it must be, written from the menus' tables: the title
// after the fix-up, the key equivalent and mask as built (the map's where
// the tag has an entry).
struct Row {
  Kind kind = Kind::kItem;
  In in = In::kBoth;
  std::u16string title = {};
  int tag = 0;
  appkit::SEL action = {};
  Target target = Target::kNil;
  // An empty key with mask 0 is an expectation too: if the accelerator map gained an entry for the
  // row's tag, the built key would differ and the row would fail.
  std::u16string key = {};
  NSEventModifierFlags mask = 0;
  bool alternate = false;
  bool hidden = false;
  // Null means the item must have no submenu, while a pointer to an empty table means it must have
  // one without items.
  const std::vector<Row>* submenu = nullptr;
  // The submenu's title where it is not the item's.
  std::optional<std::u16string> submenu_title = {};
  // Expected from macOS 26 on. On earlier versions the same row requires that the item has no
  // image.
  std::optional<std::u16string> symbol = {};
};

// Copied by value into the tables below, so it has to be defined above them: objects in one source
// file that are initialized at run time are initialized in order of definition.
const Row kSeparator{.kind = Kind::kSeparator};
const std::vector<Row> kEmpty;

// Quit is the one row in all the tables that targets the application object. Services has no tag,
// so RegistrationTest looks for it at index 0 and its place at the top matters.
const std::vector<Row> kAppMenu = {
    {.title = u"Services", .submenu = &kEmpty},
    kSeparator,
    {.title = u"Hide Tovanu for Gmail Login", .tag = IDC_HIDE_APP, .action = "hide:", .key = u"h", .mask = kCommand},
    {.title = u"Hide Others", .action = "hideOtherApplications:", .key = u"h", .mask = kCommand | kOption},
    {.title = u"Show All", .action = "unhideAllApplications:"},
    kSeparator,
    {.title = u"Quit Tovanu for Gmail Login",
     .tag = IDC_EXIT,
     .action = "terminate:",
     .target = Target::kApplication,
     .key = u"q",
     .mask = kCommand},
};

// Close Window has one row per process, and a process keeps exactly one of them: Shift-Command-W
// in the browser, where tabs exist, and Command-W in a web app. Of the 17 rows the browser keeps
// 16 and a web app 7, so a row with the wrong `in` shows up as a count mismatch.
const std::vector<Row> kFileMenu = {
    {.in = In::kBrowser, .title = u"New Tab", .tag = IDC_NEW_TAB, .action = "commandDispatch:"},
    {.title = u"New Window", .tag = IDC_NEW_WINDOW, .action = "commandDispatch:"},
    {.in = In::kBrowser,
     .title = u"New Incognito Window",
     .tag = IDC_NEW_INCOGNITO_WINDOW,
     .action = "commandDispatch:"},
    {.in = In::kBrowser, .title = u"Reopen Closed Tab", .tag = IDC_RESTORE_TAB, .action = "commandDispatch:"},
    {.in = In::kBrowser, .title = u"Open File\u2026", .tag = IDC_OPEN_FILE, .action = "commandDispatch:"},
    {.in = In::kBrowser, .title = u"Open Location\u2026", .tag = IDC_FOCUS_LOCATION, .action = "commandDispatch:"},
    kSeparator,
    {.in = In::kBrowser,
     .title = u"Close Window",
     .tag = IDC_CLOSE_WINDOW,
     .action = "performClose:",
     .key = u"W",
     .mask = kCommand},
    {.in = In::kWebApp,
     .title = u"Close Window",
     .tag = IDC_CLOSE_WINDOW,
     .action = "performClose:",
     .key = u"w",
     .mask = kCommand},
    {.title = u"Close All", .action = "closeAll:", .key = u"W", .mask = kCommand | kOption, .alternate = true},
    {.in = In::kBrowser, .title = u"Close Tab", .tag = IDC_CLOSE_TAB, .action = "commandDispatch:"},
    {.title = u"Save Page As\u2026", .tag = IDC_SAVE_PAGE, .action = "commandDispatch:"},
    {.kind = Kind::kSeparator, .in = In::kBrowser},
    {.in = In::kBrowser, .title = u"Share"},
    kSeparator,
    {.title = u"Print\u2026", .tag = IDC_PRINT, .action = "commandDispatch:", .key = u"p", .mask = kCommand},
    {.in = In::kBrowser,
     .title = u"Print Using System Dialog\u2026",
     .tag = IDC_BASIC_PRINT,
     .action = "commandDispatch:",
     .alternate = true},
};

const std::vector<Row> kFindMenu = {
    {.title = u"Search the Web\u2026", .tag = IDC_FOCUS_SEARCH, .action = "commandDispatch:"},
    kSeparator,
    {.title = u"Find\u2026", .tag = IDC_FIND, .action = "commandDispatch:", .key = u"f", .mask = kCommand},
    {.title = u"Find Next", .tag = IDC_FIND_NEXT, .action = "commandDispatch:"},
    {.title = u"Find Previous", .tag = IDC_FIND_PREVIOUS, .action = "commandDispatch:"},
    {.title = u"Use Selection for Find", .action = "copyToFindPboard:", .key = u"e", .mask = kCommand},
    {.title = u"Jump to Selection", .action = "centerSelectionInVisibleArea:", .key = u"j", .mask = kCommand},
};

// These rows have no tag. With tag 0 the builder keeps the item's own key, so the two keys here
// come from the menu's description and not from the accelerator map.
const std::vector<Row> kSpellingMenu = {
    {.title = u"Show Spelling and Grammar", .action = "showGuessPanel:", .key = u":", .mask = kCommand},
    {.title = u"Check Document Now", .action = "checkSpelling:", .key = u";", .mask = kCommand},
    {.title = u"Check Spelling While Typing", .action = "toggleContinuousSpellChecking:"},
    {.title = u"Check Grammar With Spelling", .action = "toggleGrammarChecking:"},
};

const std::vector<Row> kSubstitutionsMenu = {
    {.title = u"Show Substitutions", .action = "orderFrontSubstitutionsPanel:"},
    kSeparator,
    {.title = u"Smart Quotes", .action = "toggleAutomaticQuoteSubstitution:"},
    {.title = u"Smart Dashes", .action = "toggleAutomaticDashSubstitution:"},
    {.title = u"Text Replacement", .action = "toggleAutomaticTextReplacement:"},
};

const std::vector<Row> kTransformationsMenu = {
    {.title = u"Make Upper Case", .action = "uppercaseWord:"},
    {.title = u"Make Lower Case", .action = "lowercaseWord:"},
    {.title = u"Capitalize", .action = "capitalizeWord:"},
};

const std::vector<Row> kSpeechMenu = {
    {.title = u"Start Speaking", .action = "startSpeaking:"},
    {.title = u"Stop Speaking", .action = "stopSpeaking:"},
};

// Paste and Match Style is there twice on purpose. AppKit shows an alternate item in place of the
// one before it while the extra modifier is held, which needs both items next to each other with
// the same key, here V, and different masks. The alternate has no tag, so a lookup by tag finds
// the first of the two.
const std::vector<Row> kEditMenu = {
    {.title = u"Undo", .tag = IDC_CONTENT_CONTEXT_UNDO, .action = "undo:", .key = u"z", .mask = kCommand},
    {.title = u"Redo", .tag = IDC_CONTENT_CONTEXT_REDO, .action = "redo:", .key = u"Z", .mask = kCommand},
    kSeparator,
    {.title = u"Cut", .tag = IDC_CONTENT_CONTEXT_CUT, .action = "cut:", .key = u"x", .mask = kCommand},
    {.title = u"Copy", .tag = IDC_CONTENT_CONTEXT_COPY, .action = "copy:", .key = u"c", .mask = kCommand},
    {.title = u"Paste", .tag = IDC_CONTENT_CONTEXT_PASTE, .action = "paste:", .key = u"v", .mask = kCommand},
    {.title = u"Paste and Match Style",
     .tag = IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE,
     .action = "pasteAndMatchStyle:",
     .key = u"V",
     .mask = kCommand,
     .symbol = u"paintbrush.page.on.clipboard"},
    {.title = u"Paste and Match Style",
     .action = "pasteAndMatchStyle:",
     .key = u"V",
     .mask = kCommand | kOption,
     .alternate = true,
     .symbol = u"paintbrush.page.on.clipboard"},
    {.title = u"Delete", .tag = IDC_CONTENT_CONTEXT_DELETE, .action = "delete:"},
    {.title = u"Select All",
     .tag = IDC_CONTENT_CONTEXT_SELECTALL,
     .action = "selectAll:",
     .key = u"a",
     .mask = kCommand},
    kSeparator,
    {.title = u"Find", .tag = IDC_FIND_MENU, .submenu = &kFindMenu},
    {.title = u"Spelling & Grammar", .tag = IDC_SPELLCHECK_MENU, .submenu = &kSpellingMenu},
    {.title = u"Substitutions", .submenu = &kSubstitutionsMenu},
    {.title = u"Transformations", .submenu = &kTransformationsMenu},
    {.title = u"Speech", .submenu = &kSpeechMenu},
};

const std::vector<Row> kDeveloperMenu = {
    {.title = u"View Source", .tag = IDC_VIEW_SOURCE, .action = "commandDispatch:"},
    {.title = u"Developer Tools", .tag = IDC_DEV_TOOLS, .action = "commandDispatch:"},
    {.title = u"Inspect Elements", .tag = IDC_DEV_TOOLS_INSPECT, .action = "commandDispatch:"},
    {.title = u"JavaScript Console", .tag = IDC_DEV_TOOLS_CONSOLE, .action = "commandDispatch:"},
    {.title = u"Allow JavaScript from Apple Events",
     .tag = IDC_TOGGLE_JAVASCRIPT_APPLE_EVENTS,
     .action = "commandDispatch:"},
};

// The two Enter Full Screen rows are such a pair as well: both use f, and the alternate's mask
// lacks the Function flag. The zoom keys are the accelerator map's; BuildKeyTest shows that an
// item with the Zoom In tag and no key of its own gets Command-+.
const std::vector<Row> kViewMenu = {
    {.in = In::kBrowser,
     .title = u"Always Show Bookmarks Bar",
     .tag = IDC_SHOW_BOOKMARK_BAR,
     .action = "commandDispatch:"},
    {.title = u"Always Show Toolbar in Full Screen",
     .tag = IDC_TOGGLE_FULLSCREEN_TOOLBAR,
     .action = "commandDispatch:"},
    {.title = u"Always Show Full URLs", .tag = IDC_SHOW_FULL_URLS, .action = "commandDispatch:"},
    {.title = u"Always Show Image Search Shortcut", .tag = IDC_SHOW_GOOGLE_LENS_SHORTCUT, .action = "commandDispatch:"},
    {.title = u"Always Show Search Tools", .tag = IDC_SHOW_SEARCH_TOOLS, .action = "commandDispatch:"},
    {.in = In::kBrowser,
     .title = u"Customize Touch Bar\u2026",
     .tag = IDC_CUSTOMIZE_TOUCH_BAR,
     .action = "toggleTouchBarCustomizationPalette:"},
    kSeparator,
    {.title = u"Stop", .tag = IDC_STOP, .action = "commandDispatch:"},
    {.title = u"Reload This Page", .tag = IDC_RELOAD, .action = "commandDispatch:"},
    {.title = u"Force Reload This Page",
     .tag = IDC_RELOAD_BYPASSING_CACHE,
     .action = "commandDispatch:",
     .alternate = true},
    kSeparator,
    {.title = u"Enter Full Screen",
     .tag = IDC_FULLSCREEN,
     .action = "toggleFullScreen:",
     .key = u"f",
     .mask = kControl | kCommand | kFunction},
    {.title = u"Enter Full Screen",
     .action = "toggleFullScreen:",
     .key = u"f",
     .mask = kControl | kCommand,
     .alternate = true},
    {.title = u"Actual Size", .tag = IDC_ZOOM_NORMAL, .action = "commandDispatch:", .key = u"0", .mask = kCommand},
    {.title = u"Zoom In", .tag = IDC_ZOOM_PLUS, .action = "commandDispatch:", .key = u"+", .mask = kCommand},
    {.title = u"Zoom Out", .tag = IDC_ZOOM_MINUS, .action = "commandDispatch:", .key = u"-", .mask = kCommand},
    kSeparator,
    {.title = u"Cast\u2026", .tag = IDC_ROUTE_MEDIA, .action = "commandDispatch:"},
    kSeparator,
    {.title = u"Developer", .tag = IDC_DEVELOPER_MENU, .submenu = &kDeveloperMenu},
};

// The separators and section headers carry HistoryMenuBridge tags, which are compared like those
// of ordinary items, so a plain kSeparator can't replace them. A web app keeps just Back and
// Forward out of the nine rows.
const std::vector<Row> kHistoryMenu = {
    {.in = In::kBrowser, .title = u"Home", .tag = IDC_HOME, .action = "commandDispatch:"},
    {.title = u"Back", .tag = IDC_BACK, .action = "commandDispatch:"},
    {.title = u"Forward", .tag = IDC_FORWARD, .action = "commandDispatch:"},
    {.kind = Kind::kSeparator, .in = In::kBrowser, .tag = HistoryMenuBridge::kRecentlyClosedSeparator},
    {.kind = Kind::kSectionHeader,
     .in = In::kBrowser,
     .title = u"Recently Closed",
     .tag = HistoryMenuBridge::kRecentlyClosedTitle},
    {.kind = Kind::kSeparator, .in = In::kBrowser, .tag = HistoryMenuBridge::kVisitedSeparator},
    {.kind = Kind::kSectionHeader,
     .in = In::kBrowser,
     .title = u"Recently Visited",
     .tag = HistoryMenuBridge::kVisitedTitle},
    {.kind = Kind::kSeparator, .in = In::kBrowser, .tag = HistoryMenuBridge::kShowFullSeparator},
    {.in = In::kBrowser, .title = u"Show Full History", .tag = IDC_SHOW_HISTORY, .action = "commandDispatch:"},
};

// The alternates here have an Option mask but no key, so the mask is compared even where the key
// is empty. The rows need no `in`, because the Tab row of the main table already keeps the whole
// menu out of web apps. The separator at the end is expected.
const std::vector<Row> kTabMenu = {
    {.title = u"Tab Command 35024", .tag = IDC_TAB_COMMAND_35024, .action = "commandDispatch:"},
    {.title = u"Select Next Tab", .tag = IDC_SELECT_NEXT_TAB, .action = "commandDispatch:"},
    {.title = u"Select Previous Tab", .tag = IDC_SELECT_PREVIOUS_TAB, .action = "commandDispatch:"},
    {.title = u"Tab Command 34027", .tag = IDC_TAB_COMMAND_34027, .action = "commandDispatch:"},
    {.title = u"Tab Command 35053",
     .tag = IDC_TAB_COMMAND_35053,
     .action = "commandDispatch:",
     .mask = kOption,
     .alternate = true},
    {.title = u"Tab Command 35012", .tag = IDC_TAB_COMMAND_35012, .action = "commandDispatch:"},
    {.title = u"Tab Command 35050",
     .tag = IDC_TAB_COMMAND_35050,
     .action = "commandDispatch:",
     .mask = kOption,
     .alternate = true},
    {.title = u"Tab Command 35013", .tag = IDC_TAB_COMMAND_35013, .action = "commandDispatch:"},
    {.title = u"Tab Command 35051",
     .tag = IDC_TAB_COMMAND_35051,
     .action = "commandDispatch:",
     .mask = kOption,
     .alternate = true},
    {.title = u"Tab Command 35014", .tag = IDC_TAB_COMMAND_35014, .action = "commandDispatch:"},
    {.title = u"Tab Command 35052",
     .tag = IDC_TAB_COMMAND_35052,
     .action = "commandDispatch:",
     .mask = kOption,
     .alternate = true},
    {.title = u"Tab Command 35023", .tag = IDC_TAB_COMMAND_35023, .action = "commandDispatch:"},
    {.title = u"Tab Command 35022", .tag = IDC_TAB_COMMAND_35022, .action = "commandDispatch:"},
    {.title = u"Tab Command 34054", .tag = IDC_TAB_COMMAND_34054, .action = "commandDispatch:"},
    {.title = u"Search Tabs\u2026", .tag = IDC_TAB_SEARCH, .action = "commandDispatch:"},
    kSeparator,
};

// Hidden rows are still built and still count towards the number of items. A web app keeps five of
// the twelve rows, the first hidden separator among them.
const std::vector<Row> kWindowMenu = {
    {.title = u"Minimize", .tag = IDC_MINIMIZE_WINDOW, .action = "performMiniaturize:"},
    {.title = u"Zoom", .tag = IDC_MAXIMIZE_WINDOW, .action = "performZoom:"},
    {.kind = Kind::kSeparator, .hidden = true},
    {.in = In::kBrowser, .title = u"Show as Tab", .tag = IDC_SHOW_AS_TAB, .action = "commandDispatch:", .hidden = true},
    {.in = In::kBrowser,
     .title = u"Name Window\u2026",
     .tag = IDC_NAME_WINDOW,
     .action = "commandDispatch:",
     .hidden = true},
    {.kind = Kind::kSeparator, .in = In::kBrowser, .hidden = true},
    {.in = In::kBrowser,
     .title = u"Downloads",
     .tag = IDC_SHOW_DOWNLOADS,
     .action = "commandDispatch:",
     .hidden = true},
    {.in = In::kBrowser,
     .title = u"Extensions",
     .tag = IDC_MANAGE_EXTENSIONS,
     .action = "commandDispatch:",
     .hidden = true},
    {.in = In::kBrowser,
     .title = u"Task Manager",
     .tag = IDC_TASK_MANAGER,
     .action = "commandDispatch:",
     .hidden = true},
    {.kind = Kind::kSeparator, .in = In::kBrowser, .hidden = true},
    {.title = u"Bring All to Front", .tag = IDC_ALL_WINDOWS_FRONT, .action = "arrangeInFront:"},
    kSeparator,
};

// The product name the tests pass in; the Help item carries it.
const std::vector<Row> kHelpMenu = {
    {.title = u"Web Browser Help", .tag = IDC_HELP_PAGE_VIA_MENU, .action = "commandDispatch:"},
};

// The root of the comparison. Seven of the ten menus are hidden yet built in full, so their
// submenus are compared like the visible ones. A web app has no Bookmarks, Tab or Help and ends up
// with seven items. Help has no tag and must stay last, since RegistrationTest finds it by
// position.
const std::vector<Row> kMainMenu = {
    {.title = u"Tovanu for Gmail Login", .tag = IDC_CHROME_MENU, .submenu = &kAppMenu, .submenu_title = u"Browser"},
    {.title = u"File", .tag = IDC_FILE_MENU, .hidden = true, .submenu = &kFileMenu},
    {.title = u"Edit", .tag = IDC_EDIT_MENU, .submenu = &kEditMenu},
    {.title = u"View", .tag = IDC_VIEW_MENU, .hidden = true, .submenu = &kViewMenu},
    {.title = u"History", .tag = IDC_HISTORY_MENU, .hidden = true, .submenu = &kHistoryMenu},
    {.in = In::kBrowser, .title = u"Bookmarks", .tag = IDC_BOOKMARKS_MENU, .hidden = true, .submenu = &kEmpty},
    {.title = u"People", .tag = IDC_PROFILE_MAIN_MENU, .hidden = true, .submenu = &kEmpty},
    {.in = In::kBrowser, .title = u"Tab", .tag = IDC_TAB_MENU, .hidden = true, .submenu = &kTabMenu},
    {.title = u"Window", .tag = IDC_WINDOW_MENU, .submenu = &kWindowMenu},
    {.in = In::kBrowser, .title = u"Help", .hidden = true, .submenu = &kHelpMenu},
};

// Compares a built menu with its rows, item by item, and each submenu
// with its own.
class MenuComparer {
 public:
  MenuComparer(bool is_pwa, int macos, const appkit::NSApplication* app) : is_pwa_(is_pwa), macos_(macos), app_(app) {}

  // Works in turns with CompareItem, which calls back here for a submenu. A failed ASSERT returns
  // from this call alone, so a wrong count skips the items of this menu while the caller goes on
  // with its siblings.
  void Compare(const appkit::NSMenu& menu, const std::vector<Row>& all_rows, const std::u16string& path) const {
    std::vector<const Row*> rows;
    for (const Row& row : all_rows) {
      // For a kWebApp row the comparison gives true, which matches is_pwa_ in a web app; for a
      // kBrowser row it gives false, which matches in the browser.
      if (row.in == In::kBoth || (row.in == In::kWebApp) == is_pwa_) rows.push_back(&row);
    }
    // Has to hold before the loop, which uses one index for both lists. With a missing item the
    // later pairs would all be off by one.
    ASSERT_EQ(menu.numberOfItems(), rows.size()) << appkit::toString(path);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      CompareItem(*menu.itemAtIndex(i), *rows[i], path + u" > " + (rows[i]->title.empty() ? u"-" : rows[i]->title));
    }
  }

 private:
  void CompareItem(const appkit::NSMenuItem& item, const Row& row, const std::u16string& path) const {
    // Adds the path, such as "main menu > File > -" for a separator, to each failure below, since
    // the same lines run for all items.
    SCOPED_TRACE(appkit::toString(path));
    switch (row.kind) {
      case Kind::kSeparator:
        EXPECT_TRUE(item.isSeparatorItem());
        break;
      case Kind::kSectionHeader:
        // A section header before macOS 14 is a disabled plain item.
        EXPECT_EQ(item.isSectionHeader(), macos_ >= 14);
        EXPECT_FALSE(item.isSeparatorItem());
        EXPECT_FALSE(item.isEnabled());
        break;
      case Kind::kItem:
        EXPECT_FALSE(item.isSeparatorItem());
        EXPECT_FALSE(item.isSectionHeader());
        EXPECT_TRUE(item.isEnabled());
        EXPECT_EQ(item.keyEquivalent(), row.key);
        // Compared as text so that a failure shows the modifiers by name rather than as two
        // numbers.
        EXPECT_EQ(appkit::modifierFlagsText(item.keyEquivalentModifierMask()), appkit::modifierFlagsText(row.mask));
        EXPECT_EQ(item.isAlternate(), row.alternate);
        break;
    }
    if (row.kind != Kind::kSeparator) {
      EXPECT_EQ(item.title(), row.title);
    }
    // From here on the checks apply to separators and section headers too.
    EXPECT_EQ(item.tag(), row.tag);
    EXPECT_EQ(item.action(), row.action);
    EXPECT_EQ(item.target(), row.target == Target::kApplication ? app_ : nullptr);
    EXPECT_EQ(item.isHidden(), row.hidden);
    // The other branch covers both a symbol row before macOS 26 and a row without a symbol on any
    // version: neither may have an image.
    if (row.symbol && macos_ >= 26) {
      ASSERT_TRUE(item.image().has_value());
      EXPECT_EQ(item.image()->symbolName(), *row.symbol);
      EXPECT_EQ(item.image()->accessibilityDescription(), std::nullopt);
    } else {
      EXPECT_FALSE(item.image().has_value());
    }
    if (row.submenu == nullptr) {
      EXPECT_FALSE(item.hasSubmenu());
      return;
    }
    ASSERT_TRUE(item.hasSubmenu());
    // The application menu is the case where the two differ: its item has the login browser's
    // name, its submenu is titled "Browser".
    EXPECT_EQ(item.submenu()->title(), row.submenu_title.value_or(row.title));
    Compare(*item.submenu(), *row.submenu, path);
  }

  bool is_pwa_;
  int macos_;
  // Not owned. It is used for its address alone, to compare with an item's target.
  const appkit::NSApplication* app_;
};

struct ProcessCase {
  std::string name;
  bool is_pwa;
  int macos;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.name; }

class WholeMainMenuTest : public MainMenuTest, public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(WholeMainMenuTest, IsTheMenusTablesItemByItem) {
  // Must come before Build, which picks section headers and symbol images by the version in force
  // at that moment.
  SetMacOSMajorVersion(GetParam().macos);
  const std::shared_ptr<appkit::NSMenu> menu = Build(GetParam().is_pwa);
  ASSERT_EQ(app_->mainMenu(), menu);
  EXPECT_EQ(menu->title(), u"");
  MenuComparer(GetParam().is_pwa, GetParam().macos, app_).Compare(*menu, kMainMenu, u"main menu");
}

// The versions lie on both sides of the two limits. In the browser, 13 gives plain disabled
// headers and no symbols, 15 gives real headers and no symbols, and 26 gives both. A web app's
// menu has no section headers, so between 14 and 26 just the symbols of the paste items change.
INSTANTIATE_TEST_SUITE_P(Processes, WholeMainMenuTest,
                         ::testing::Values(ProcessCase{"BrowserOnMacOS13", false, 13},
                                           ProcessCase{"BrowserOnMacOS15", false, 15},
                                           ProcessCase{"BrowserOnMacOS26", false, 26},
                                           ProcessCase{"WebAppOnMacOS14", true, 14},
                                           ProcessCase{"WebAppOnMacOS26", true, 26}),
                         test_support::CaseName());

// Every title in the menu and below it.
void CollectTitles(const appkit::NSMenu& menu, std::vector<std::u16string>& titles) {
  // The menu's own title comes first, then each item's title followed by the titles of its
  // submenu.
  titles.push_back(menu.title());
  for (const auto& item : menu.itemArray()) {
    titles.push_back(item->title());
    if (item->submenu()) CollectTitles(*item->submenu(), titles);
  }
}

struct RegistrationCase {
  std::string name;
  bool is_pwa;
  std::u16string product_name;
};

void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.name; }

class RegistrationTest : public MainMenuTest, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, TheApplicationGetsTheBuiltServicesWindowAndHelpMenus) {
  const std::shared_ptr<appkit::NSMenu> menu = Build(GetParam().is_pwa, GetParam().product_name);
  // A reference into the tree that `menu` owns, so `menu` has to stay alive until the end of the
  // test.
  const appkit::NSMenu& app_menu = *menu->itemWithTag(IDC_CHROME_MENU)->submenu();
  // Rules out null first; otherwise the comparison below would also pass if both sides were null.
  ASSERT_NE(app_->servicesMenu(), nullptr);
  EXPECT_EQ(app_->servicesMenu(), app_menu.itemAtIndex(0)->submenu());
  EXPECT_EQ(app_->windowsMenu(), menu->itemWithTag(IDC_WINDOW_MENU)->submenu());
  if (GetParam().is_pwa) {
    // SetUp makes a new application object, so a Help menu registered by an earlier browser case
    // can't show up here.
    EXPECT_EQ(app_->helpMenu(), nullptr);
  } else {
    // Help has no tag to search for, so it is taken as the last item, index 9 of the browser's
    // ten.
    const appkit::NSMenuItem& help = *menu->itemAtIndex(menu->numberOfItems() - 1);
    ASSERT_NE(app_->helpMenu(), nullptr);
    EXPECT_EQ(app_->helpMenu(), help.submenu());
    EXPECT_EQ(help.submenu()->itemAtIndex(0)->title(), GetParam().product_name + u" Help");
  }
  // The application menu names the login browser, not the product passed.
  std::vector<std::u16string> titles;
  CollectTitles(app_menu, titles);
  for (const std::u16string& title : titles) {
    // Looks for the whole product name inside the title, so the submenu title "Browser" does not
    // match "Web Browser". A case needs a non-empty product name, as an empty one is found in any
    // title.
    EXPECT_EQ(title.find(GetParam().product_name), std::u16string::npos) << appkit::toString(title);
  }
}

INSTANTIATE_TEST_SUITE_P(Processes, RegistrationTest,
                         ::testing::Values(RegistrationCase{"Browser", false, u"Web Browser"},
                                           RegistrationCase{"WebApp", true, u"Calendar App"}),
                         test_support::CaseName());

}  // namespace
}  // namespace main_menu_test
