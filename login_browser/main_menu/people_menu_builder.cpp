#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// The browser's controller removes it again once the main menu is made; an
// installed web app's shim fills it with the profiles the browser sends.
std::shared_ptr<appkit::NSMenuItem> BuildPeopleMenu(appkit::NSApplication* /*nsapp*/,
                                                    appkit::NSObject* /*app_delegate*/,
                                                    const std::u16string& /*product_name*/, bool /*is_pwa*/) {
  const MenuItemBuilder people_menu{
      .string_id = IDS_PROFILES_MENU_NAME, .tag = IDC_PROFILE_MAIN_MENU, .submenu = std::vector<MenuItemBuilder>{}};
  std::shared_ptr<appkit::NSMenuItem> item = people_menu.Build();
  item->setHidden(true);
  return item;
}

}  // namespace chrome
