/*
 * Checks which keys reach which main menu commands, for the browser and for a web app. Two tables
 * written out by hand give the expected keys, one from command to key and one from key to menu
 * item, and the tests compare them with what Build produces or look up key events directly. Those
 * lookups take no menu as an argument, so a test has to call Build first. The accelerator map is
 * one shared object, which a later Build changes in place.
 */
#include "platform/appkit/menu.hpp"
#include "platform/chromium/menus/accelerator_table.hpp"
#include "platform/chromium/menus/accelerators_cocoa.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/global_keyboard_shortcuts.hpp"
#include "tests/login_browser/main_menu/main_menu_fixture.hpp"
#include "tests/support/chromium/key_down_event.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace main_menu_test {
namespace {

using ui::Accelerator;

constexpr int kCommand = ui::EF_COMMAND_DOWN;
constexpr int kShiftCommand = ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN;

// The command accelerator map of the login browser, entry by entry.
std::map<int, Accelerator> MapOfTheLoginBrowser(bool is_pwa) {
  // Only the close window entry depends on is_pwa: Command-W for a web app, Shift-Command-W for
  // the browser. The table goes by command because a key may occur twice; Command-C, for one,
  // stands under both IDC_COPY and IDC_CONTENT_CONTEXT_COPY.
  return {
      {IDC_CLOSE_WINDOW, {ui::VKEY_W, is_pwa ? kCommand : kShiftCommand}},
      {IDC_FULLSCREEN, {ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN}},
      {IDC_EXIT, {ui::VKEY_Q, kCommand}},
      {IDC_PRINT, {ui::VKEY_P, kCommand}},
      {IDC_CUT, {ui::VKEY_X, kCommand}},
      {IDC_COPY, {ui::VKEY_C, kCommand}},
      {IDC_PASTE, {ui::VKEY_V, kCommand}},
      {IDC_FIND, {ui::VKEY_F, kCommand}},
      {IDC_ZOOM_PLUS, {ui::VKEY_OEM_PLUS, kShiftCommand}},
      {IDC_ZOOM_NORMAL, {ui::VKEY_0, kCommand}},
      {IDC_ZOOM_MINUS, {ui::VKEY_OEM_MINUS, kCommand}},
      {IDC_HIDE_APP, {ui::VKEY_H, kCommand}},
      {IDC_CONTENT_CONTEXT_COPY, {ui::VKEY_C, kCommand}},
      {IDC_CONTENT_CONTEXT_CUT, {ui::VKEY_X, kCommand}},
      {IDC_CONTENT_CONTEXT_PASTE, {ui::VKEY_V, kCommand}},
      {IDC_CONTENT_CONTEXT_UNDO, {ui::VKEY_Z, kCommand}},
      {IDC_CONTENT_CONTEXT_REDO, {ui::VKEY_Z, kShiftCommand}},
      {IDC_CONTENT_CONTEXT_SELECTALL, {ui::VKEY_A, kCommand}},
      {IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE, {ui::VKEY_V, kShiftCommand}},
  };
}

// The keys the built main menu answers, and the command of the item each
// reaches. The clipboard keys of the browser's own cut, copy and paste
// commands reach the Edit menu's page-content items, which carry them.
std::map<Accelerator, int, bool (*)(const Accelerator&, const Accelerator&)> KeysOfTheMainMenu(bool is_pwa) {
  // Orders by key code and then by modifiers, so that Command-Z and Shift-Command-Z remain two
  // entries. The plus sign turns the lambda into the plain function pointer that the map's type
  // names as its comparator, and such a comparator has to be passed to the constructor.
  auto less = +[](const Accelerator& a, const Accelerator& b) {
    return std::pair(a.key_code(), a.modifiers()) < std::pair(b.key_code(), b.modifiers());
  };
  // The nineteen commands of the map above come down to sixteen keys, since cut, copy and paste
  // each share a key with their page-content twin and only the twin is reached.
  return {{
              {{ui::VKEY_W, is_pwa ? kCommand : kShiftCommand}, IDC_CLOSE_WINDOW},
              {{ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN}, IDC_FULLSCREEN},
              {{ui::VKEY_Q, kCommand}, IDC_EXIT},
              {{ui::VKEY_P, kCommand}, IDC_PRINT},
              {{ui::VKEY_X, kCommand}, IDC_CONTENT_CONTEXT_CUT},
              {{ui::VKEY_C, kCommand}, IDC_CONTENT_CONTEXT_COPY},
              {{ui::VKEY_V, kCommand}, IDC_CONTENT_CONTEXT_PASTE},
              {{ui::VKEY_F, kCommand}, IDC_FIND},
              {{ui::VKEY_OEM_PLUS, kShiftCommand}, IDC_ZOOM_PLUS},
              {{ui::VKEY_0, kCommand}, IDC_ZOOM_NORMAL},
              {{ui::VKEY_OEM_MINUS, kCommand}, IDC_ZOOM_MINUS},
              {{ui::VKEY_H, kCommand}, IDC_HIDE_APP},
              {{ui::VKEY_Z, kCommand}, IDC_CONTENT_CONTEXT_UNDO},
              {{ui::VKEY_Z, kShiftCommand}, IDC_CONTENT_CONTEXT_REDO},
              {{ui::VKEY_A, kCommand}, IDC_CONTENT_CONTEXT_SELECTALL},
              {{ui::VKEY_V, kShiftCommand}, IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE},
          },
          less};
}

// A key that no item answers gives kNoCommand, so callers can compare a hit and a miss as one
// number.
int CommandOfMainMenuItemFor(const Accelerator& accelerator) {
  const appkit::NSMenuItem* item = MenuItemForKeyEvent(test_support::KeyDownEventFor(accelerator));
  return item == nullptr ? kNoCommand : item->tag();
}

// The parameter is true for a web app and false for the browser. It goes both to Build and to the
// tables, which have to agree on it.
class KeyboardShortcutsTest : public MainMenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeyboardShortcutsTest, TheMapHoldsExactlyTheLoginBrowsersEntries) {
  Build(GetParam());
  // Compares whole maps, so an entry too many fails just as a missing or changed one does.
  EXPECT_EQ(AcceleratorsCocoa::GetInstance()->accelerator_map(), MapOfTheLoginBrowser(GetParam()));
}

TEST_P(KeyboardShortcutsTest, EveryAcceleratorOfThePlatformsListReachesOnlyWhatTheMenuKeeps) {
  Build(GetParam());
  const auto keys = KeysOfTheMainMenu(GetParam());
  // The expected command is looked up by key and not taken from entry.command_id, because several
  // commands can list the same key. A key outside the table must reach no item: Command-W finds
  // close window in a web app and nothing in the browser.
  for (const AcceleratorMapping& entry : GetAcceleratorList()) {
    const Accelerator pressed(entry.keycode, entry.modifiers);
    const auto kept = keys.find(pressed);
    EXPECT_EQ(CommandOfMainMenuItemFor(pressed), kept == keys.end() ? kNoCommand : kept->second)
        << "the key of command " << entry.command_id;
  }
  // And every key the menu keeps is one a person can press.
  for (const auto& [accelerator, command] : keys) EXPECT_EQ(CommandOfMainMenuItemFor(accelerator), command) << command;
}

// The platform's controller moves Command-W and Shift-Command-W between close
// tab and close window only while the File menu holds an item with "w" and
// one with "W", each with Command alone; the built File menu must never hold
// both, so that it never changes.
TEST_P(KeyboardShortcutsTest, TheFileMenuNeverHoldsBothCommandWKeys) {
  const std::shared_ptr<appkit::NSMenu> main_menu = Build(GetParam());
  std::vector<int> lower;
  std::vector<int> upper;
  for (const auto& item : main_menu->itemWithTag(IDC_FILE_MENU)->submenu()->itemArray()) {
    // The mask must be Command and nothing else. Shift does not appear in it, because the capital
    // letter "W" already stands for the shifted key.
    if (item->keyEquivalentModifierMask() != appkit::NSEventModifierFlagCommand) continue;
    if (item->keyEquivalent() == u"w") lower.push_back(item->tag());
    if (item->keyEquivalent() == u"W") upper.push_back(item->tag());
  }
  // Comparing lists and not just presence also catches a second item with the same key. For a web
  // app the lower-case list holds close window and the upper-case one is empty; for the browser it
  // is the other way round.
  EXPECT_EQ(lower, GetParam() ? std::vector<int>{IDC_CLOSE_WINDOW} : std::vector<int>{});
  EXPECT_EQ(upper, GetParam() ? std::vector<int>{} : std::vector<int>{IDC_CLOSE_WINDOW});
}

// The last argument names the two runs, so that a failure reads as Browser or WebApp and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Processes, KeyboardShortcutsTest, ::testing::Values(false, true),
                         [](const auto& row) { return std::string(row.param ? "WebApp" : "Browser"); });

TEST_F(MainMenuTest, CommandsWithoutAShortcutFindNoneByAnyOfTheirKeys) {
  Build(false);
  const int kWithoutShortcut[] = {
      IDC_NEW_TAB,
      IDC_NEW_WINDOW,
      IDC_NEW_INCOGNITO_WINDOW,
      IDC_RESTORE_TAB,
      IDC_OPEN_FILE,
      IDC_FOCUS_LOCATION,
      IDC_CLOSE_TAB,
      IDC_SAVE_PAGE,
      IDC_RELOAD,
      IDC_STOP,
      IDC_HOME,
      IDC_BACK,
      IDC_FORWARD,
      IDC_SHOW_HISTORY,
      IDC_VIEW_SOURCE,
      IDC_DEV_TOOLS,
      IDC_DEV_TOOLS_CONSOLE,
      IDC_OPTIONS,
      IDC_MINIMIZE_WINDOW,
  };
  for (const int command : kWithoutShortcut) {
    // Counts the keys tried. Without it, a command that the platform's list does not hold would
    // pass with nothing checked.
    std::size_t keys = 0;
    for (const AcceleratorMapping& entry : GetAcceleratorList()) {
      if (entry.command_id != command) continue;
      ++keys;
      // Goes through the command lookup and not just the menu's, so a shortcut that ran the
      // command by another route than a menu item would fail here too.
      const CommandForKeyEventResult result =
          CommandForKeyEvent(test_support::KeyDownEventFor({entry.keycode, entry.modifiers}));
      EXPECT_FALSE(result.found()) << "command " << command << " ran " << result.chrome_command;
    }
    // The console has no key of its own in the list; the others have theirs.
    if (command != IDC_DEV_TOOLS_CONSOLE) {
      EXPECT_GT(keys, 0u) << command;
    }
  }
}

// The top-level item above the item, in the main menu.
const appkit::NSMenuItem* TopLevelItemOf(const appkit::NSMenuItem& item, const appkit::NSMenu& main_menu) {
  // Climbs one level per round until the item sits directly in the main menu. Each round looks for
  // the item whose submenu is the current holder. For an item in a submenu of the File menu, the
  // first round finds the item that opens the submenu, the second finds File, and the third
  // returns it. Null means that the holder is nowhere under main_menu.
  const appkit::NSMenuItem* current = &item;
  for (;;) {
    if (current->menu() == &main_menu) return current;
    const appkit::NSMenu* holder = current->menu();
    const appkit::NSMenuItem* parent = nullptr;
    for (const auto& candidate : main_menu.itemArray()) {
      // Search the tree for the item whose submenu holds `current`.
      std::vector<const appkit::NSMenuItem*> stack{candidate.get()};
      // A depth-first walk with its own stack; it ends at the first match, as a menu hangs under
      // one item.
      while (!stack.empty() && parent == nullptr) {
        const appkit::NSMenuItem* at = stack.back();
        stack.pop_back();
        if (at->submenu().get() == holder) parent = at;
        if (at->submenu()) {
          for (const auto& child : at->submenu()->itemArray()) stack.push_back(child.get());
        }
      }
      if (parent != nullptr) break;
    }
    if (parent == nullptr) return nullptr;
    current = parent;
  }
}

// Hiding a top-level item must not take the keys from the items below it, since those keys are
// then the way left to reach the commands.
TEST_F(MainMenuTest, KeysOfHiddenMenusStillReachTheirItems) {
  const std::shared_ptr<appkit::NSMenu> main_menu = Build(false);
  const struct {
    Accelerator pressed;
    int command;
    int hidden_menu;
  } kHidden[] = {
      {{ui::VKEY_W, kShiftCommand}, IDC_CLOSE_WINDOW, IDC_FILE_MENU},
      {{ui::VKEY_P, kCommand}, IDC_PRINT, IDC_FILE_MENU},
      {{ui::VKEY_OEM_PLUS, kShiftCommand}, IDC_ZOOM_PLUS, IDC_VIEW_MENU},
      {{ui::VKEY_0, kCommand}, IDC_ZOOM_NORMAL, IDC_VIEW_MENU},
      {{ui::VKEY_OEM_MINUS, kCommand}, IDC_ZOOM_MINUS, IDC_VIEW_MENU},
      {{ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN}, IDC_FULLSCREEN, IDC_VIEW_MENU},
  };
  // Every row is looked up twice: once for the command and its source, once for the item to climb
  // from. Command-P must give IDC_PRINT from the main menu, and its item must lead up to the File
  // item, which has to be hidden.
  for (const auto& hidden : kHidden) {
    const CommandForKeyEventResult result = CommandForKeyEvent(test_support::KeyDownEventFor(hidden.pressed));
    EXPECT_EQ(result.chrome_command, hidden.command);
    EXPECT_TRUE(result.from_main_menu);
    const appkit::NSMenuItem* item = MenuItemForKeyEvent(test_support::KeyDownEventFor(hidden.pressed));
    // Fatal, because the item is dereferenced in the next step.
    ASSERT_NE(item, nullptr);
    const appkit::NSMenuItem* top = TopLevelItemOf(*item, *main_menu);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->tag(), hidden.hidden_menu);
    EXPECT_TRUE(top->isHidden());
  }
  // The full-screen alternate keeps its own key, without Function.
  const appkit::NSMenuItem* alternate =
      MenuItemForKeyEvent(test_support::KeyDownEventFor({ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN}));
  ASSERT_NE(alternate, nullptr);
  EXPECT_TRUE(alternate->isAlternate());
  EXPECT_EQ(alternate->action(), "toggleFullScreen:");
}

TEST_F(MainMenuTest, BuildingAgainForAWebAppSetsTheExistingMapsCloseWindowKeyAtOnce) {
  Build(false);
  // Kept to show that the second Build works on the same map object, so the new key cannot come
  // from a fresh one.
  const AcceleratorsCocoa* map = AcceleratorsCocoa::GetInstance();
  Build(true);
  EXPECT_EQ(AcceleratorsCocoa::GetInstance(), map);
  // Both keys are tried after each build, because moving the shortcut also has to free the old
  // key. Building for the browser once more shows that the change works in both directions.
  EXPECT_EQ(CommandOfMainMenuItemFor({ui::VKEY_W, kCommand}), IDC_CLOSE_WINDOW);
  EXPECT_EQ(CommandOfMainMenuItemFor({ui::VKEY_W, kShiftCommand}), kNoCommand);
  Build(false);
  EXPECT_EQ(CommandOfMainMenuItemFor({ui::VKEY_W, kCommand}), kNoCommand);
  EXPECT_EQ(CommandOfMainMenuItemFor({ui::VKEY_W, kShiftCommand}), IDC_CLOSE_WINDOW);
}

TEST_F(MainMenuTest, UnderARightToLeftLanguageBackAndForwardStillShowNoKey) {
  // Set before Build, so that the map and the menu are made under the right-to-left setting.
  base::i18n::SetRTLForTesting(true);
  const std::shared_ptr<appkit::NSMenu> main_menu = Build(false);
  const appkit::NSMenu& history = *main_menu->itemWithTag(IDC_HISTORY_MENU)->submenu();
  for (const int command : {IDC_BACK, IDC_FORWARD}) {
    // Makes sure that the command does have an accelerator here; otherwise the empty key on the
    // item would prove nothing.
    ASSERT_NE(AcceleratorsCocoa::GetInstance()->GetAcceleratorForCommand(command), nullptr);
    // The cast is only there to call itemWithTag; the item it finds is read and not changed.
    const appkit::NSMenuItem* item = const_cast<appkit::NSMenu&>(history).itemWithTag(command);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->keyEquivalent(), u"");
    EXPECT_EQ(item->keyEquivalentModifierMask(), 0u);
  }
}

}  // namespace
}  // namespace main_menu_test
