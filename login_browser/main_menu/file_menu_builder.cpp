/*
 * Builds the File menu from one description and hides its top-level item before handing it back.
 * The installed-web-app flag goes straight into `is_removed`, so entries for tabs, incognito
 * windows, files and sharing are not created there, rather than created and hidden.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

std::shared_ptr<appkit::NSMenuItem> BuildFileMenu(appkit::NSApplication* /*nsapp*/, appkit::NSObject* /*app_delegate*/,
                                                  const std::u16string& /*product_name*/, bool is_pwa) {
  // The separator before Share is removed together with Share; otherwise an installed web app
  // would show two separators in a row between Save Page and Print. Close All Windows has no tag,
  // so it keeps its own "W" with Command and Option, and as an alternate it must directly follow
  // Close Window.
  const MenuItemBuilder file_menu{
      .string_id = IDS_FILE_MENU_MAC,
      .tag = IDC_FILE_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_NEW_TAB_MAC, .tag = IDC_NEW_TAB, .action = "commandDispatch:", .is_removed = is_pwa},
          {.string_id = IDS_NEW_WINDOW_MAC, .tag = IDC_NEW_WINDOW, .action = "commandDispatch:"},
          {.string_id = IDS_NEW_INCOGNITO_WINDOW_MAC,
           .tag = IDC_NEW_INCOGNITO_WINDOW,
           .action = "commandDispatch:",
           .is_removed = is_pwa},
          {.string_id = IDS_REOPEN_CLOSED_TABS_MAC,
           .tag = IDC_RESTORE_TAB,
           .action = "commandDispatch:",
           .is_removed = is_pwa},
          {.string_id = IDS_OPEN_FILE_MAC, .tag = IDC_OPEN_FILE, .action = "commandDispatch:", .is_removed = is_pwa},
          {.string_id = IDS_OPEN_LOCATION_MAC,
           .tag = IDC_FOCUS_LOCATION,
           .action = "commandDispatch:",
           .is_removed = is_pwa},
          {.is_separator = true},
          {.string_id = IDS_CLOSE_WINDOW_MAC, .tag = IDC_CLOSE_WINDOW, .action = "performClose:"},
          {.string_id = IDS_CLOSE_ALL_WINDOWS_MAC,
           .action = "closeAll:",
           .key_equivalent = u"W",
           .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand | appkit::NSEventModifierFlagOption,
           .is_alternate = true},
          {.string_id = IDS_CLOSE_TAB_MAC, .tag = IDC_CLOSE_TAB, .action = "commandDispatch:", .is_removed = is_pwa},
          {.string_id = IDS_SAVE_PAGE_MAC, .tag = IDC_SAVE_PAGE, .action = "commandDispatch:"},
          {.is_separator = true, .is_removed = is_pwa},
          // The share submenu is attached once the application has launched.
          {.string_id = IDS_SHARE_MAC, .is_removed = is_pwa},
          {.is_separator = true},
          {.string_id = IDS_PRINT, .tag = IDC_PRINT, .action = "commandDispatch:"},
          {.string_id = IDS_PRINT_USING_SYSTEM_DIALOG_MAC,
           .tag = IDC_BASIC_PRINT,
           .action = "commandDispatch:",
           .is_alternate = true,
           .is_removed = is_pwa},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = file_menu.Build();
  // Hiding has to come after `Build`, which sets the hidden state from `is_hidden`, false here.
  // Only the top item is hidden; its children keep their own state.
  item->setHidden(true);
  return item;
}

}  // namespace chrome
