/*
 * Builds the bookmarks entry of the main menu as a hidden item, or none for a web app.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// The profile's bookmarks are put into the empty submenu later.
std::shared_ptr<appkit::NSMenuItem> BuildBookmarksMenu(appkit::NSApplication* /*nsapp*/,
                                                       appkit::NSObject* /*app_delegate*/,
                                                       const std::u16string& /*product_name*/, bool is_pwa) {
  // Callers must be ready for a null item here.
  if (is_pwa) return nullptr;
  const MenuItemBuilder bookmarks_menu{
      .string_id = IDS_BOOKMARKS_MENU, .tag = IDC_BOOKMARKS_MENU, .submenu = std::vector<MenuItemBuilder>{}};
  std::shared_ptr<appkit::NSMenuItem> item = bookmarks_menu.Build();
  // Only the display is suppressed: the item keeps its tag and submenu, so code that looks it up
  // by tag can still find it.
  item->setHidden(true);
  return item;
}

}  // namespace chrome
