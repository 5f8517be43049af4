/*
 * Builds the hidden History menu: navigation commands first, then titled sections without any
 * history entries of their own. Each section is marked by tags from `HistoryMenuBridge`, which
 * identify its separator and title independently of their position.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// The submenu holds only items whose tags the history menu bridge knows.
std::shared_ptr<appkit::NSMenuItem> BuildHistoryMenu(appkit::NSApplication* /*nsapp*/,
                                                     appkit::NSObject* /*app_delegate*/,
                                                     const std::u16string& /*product_name*/, bool is_pwa) {
  // Separators and section headers carry tags too, and `Build` applies a nonzero tag to both
  // forms, so keep the tags when moving these entries. With `is_pwa` set, everything except Back
  // and Forward is removed, including all three tagged separators, so no stray line is left under
  // them.
  const MenuItemBuilder history_menu{
      .string_id = IDS_HISTORY_MENU_MAC,
      .tag = IDC_HISTORY_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_HISTORY_HOME_MAC, .tag = IDC_HOME, .action = "commandDispatch:", .is_removed = is_pwa},
          {.string_id = IDS_HISTORY_BACK_MAC, .tag = IDC_BACK, .action = "commandDispatch:"},
          {.string_id = IDS_HISTORY_FORWARD_MAC, .tag = IDC_FORWARD, .action = "commandDispatch:"},
          {.is_separator = true, .tag = HistoryMenuBridge::kRecentlyClosedSeparator, .is_removed = is_pwa},
          {.string_id = IDS_HISTORY_CLOSED_MAC,
           .tag = HistoryMenuBridge::kRecentlyClosedTitle,
           .is_removed = is_pwa,
           .is_section_header = true},
          {.is_separator = true, .tag = HistoryMenuBridge::kVisitedSeparator, .is_removed = is_pwa},
          {.string_id = IDS_HISTORY_VISITED_MAC,
           .tag = HistoryMenuBridge::kVisitedTitle,
           .is_removed = is_pwa,
           .is_section_header = true},
          {.is_separator = true, .tag = HistoryMenuBridge::kShowFullSeparator, .is_removed = is_pwa},
          {.string_id = IDS_HISTORY_SHOWFULLHISTORY_LINK,
           .tag = IDC_SHOW_HISTORY,
           .action = "commandDispatch:",
           .is_removed = is_pwa},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = history_menu.Build();
  // The menu is hidden as a whole after `Build`; the sections inside stay unhidden, so showing
  // this one item would reveal them.
  item->setHidden(true);
  return item;
}

}  // namespace chrome
