/*
 * Builds a one-entry Help menu, registers its submenu with the application and returns the
 * top-level item hidden.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// Registered first, so the system still has a help menu, and hidden after.
std::shared_ptr<appkit::NSMenuItem> BuildHelpMenu(appkit::NSApplication* nsapp, appkit::NSObject* /*app_delegate*/,
                                                  const std::u16string& product_name, bool is_pwa) {
  // `BuildMainMenu` skips a null item, so here no help menu is registered at all.
  if (is_pwa) return nullptr;
  // The product name fills the placeholder in the entry's title; an empty name would make `Build`
  // use the unformatted string.
  const MenuItemBuilder help_menu{.string_id = IDS_HELP_MENU_MAC,
                                  .submenu = std::vector<MenuItemBuilder>{
                                      {.string_id = IDS_HELP_MAC,
                                       .string_arg = product_name,
                                       .tag = IDC_HELP_PAGE_VIA_MENU,
                                       .action = "commandDispatch:"},
                                  }};
  std::shared_ptr<appkit::NSMenuItem> item = help_menu.Build();
  nsapp->setHelpMenu(item->submenu());
  item->setHidden(true);
  return item;
}

}  // namespace chrome
