/*
 * Builds the Window menu, registers its submenu as the application's windows menu and returns the
 * item visible. Entries that should not show are hidden one by one rather than through the top
 * item, so they remain in the menu with their tags.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// Only Minimize, Zoom, Bring All to Front and the closing separator show.
std::shared_ptr<appkit::NSMenuItem> BuildWindowMenu(appkit::NSApplication* nsapp, appkit::NSObject* /*app_delegate*/,
                                                    const std::u16string& /*product_name*/, bool is_pwa) {
  // Two flags act at different levels here: `is_hidden` creates an entry out of sight,
  // `is_removed` creates none. A browser gets every entry; an installed web app loses seven and
  // keeps Minimize, Zoom, one hidden separator, Bring All to Front and the last separator. That
  // last separator is visible because AppKit adds the list of open windows to the registered menu.
  const MenuItemBuilder window_menu{
      .string_id = IDS_WINDOW_MENU_MAC,
      .tag = IDC_WINDOW_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_MINIMIZE_WINDOW_MAC, .tag = IDC_MINIMIZE_WINDOW, .action = "performMiniaturize:"},
          {.string_id = IDS_ZOOM_WINDOW_MAC, .tag = IDC_MAXIMIZE_WINDOW, .action = "performZoom:"},
          {.is_separator = true, .is_hidden = true},
          {.string_id = IDS_SHOW_AS_TAB,
           .tag = IDC_SHOW_AS_TAB,
           .action = "commandDispatch:",
           .is_removed = is_pwa,
           .is_hidden = true},
          {.string_id = IDS_NAME_WINDOW,
           .tag = IDC_NAME_WINDOW,
           .action = "commandDispatch:",
           .is_removed = is_pwa,
           .is_hidden = true},
          {.is_separator = true, .is_removed = is_pwa, .is_hidden = true},
          {.string_id = IDS_SHOW_DOWNLOADS_MAC,
           .tag = IDC_SHOW_DOWNLOADS,
           .action = "commandDispatch:",
           .is_removed = is_pwa,
           .is_hidden = true},
          {.string_id = IDS_SHOW_EXTENSIONS_MAC,
           .tag = IDC_MANAGE_EXTENSIONS,
           .action = "commandDispatch:",
           .is_removed = is_pwa,
           .is_hidden = true},
          {.string_id = IDS_TASK_MANAGER_MAC,
           .tag = IDC_TASK_MANAGER,
           .action = "commandDispatch:",
           .is_removed = is_pwa,
           .is_hidden = true},
          {.is_separator = true, .is_removed = is_pwa, .is_hidden = true},
          {.string_id = IDS_ALL_WINDOWS_FRONT_MAC, .tag = IDC_ALL_WINDOWS_FRONT, .action = "arrangeInFront:"},
          {.is_separator = true},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = window_menu.Build();
  // Needs the built item, since the submenu comes into being in `Build`; it is present because the
  // description sets `submenu`.
  nsapp->setWindowsMenu(item->submenu());
  return item;
}

}  // namespace chrome
