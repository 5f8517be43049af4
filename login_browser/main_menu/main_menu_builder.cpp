/*
 * Assembles the menu bar by running the builders in a fixed order, adding what they return and
 * installing the result on the application.
 */
#include "platform/chromium/menus/main_menu_builder.hpp"

#include "login_browser/main_menu/menu_builders.hpp"
#include "platform/chromium/menus/accelerators_cocoa.hpp"

namespace chrome {

std::shared_ptr<appkit::NSMenu> BuildMainMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                              const std::u16string& product_name, bool is_pwa) {
  // Must come before the builders run, because `Build` looks up keys in `AcceleratorsCocoa`.
  AcceleratorsCocoa::SetInstalledWebApp(is_pwa);

  std::shared_ptr<appkit::NSMenu> main_menu = appkit::NSMenu::initWithTitle(u"");

  // The array order is the order in the menu bar.
  static constexpr MenuBuilder kBuilderFuncs[] = {
      &BuildAppMenu,       &BuildFileMenu,   &BuildEditMenu, &BuildViewMenu,   &BuildHistoryMenu,
      &BuildBookmarksMenu, &BuildPeopleMenu, &BuildTabMenu,  &BuildWindowMenu, &BuildHelpMenu,
  };
  for (const MenuBuilder builder : kBuilderFuncs) {
    // A builder returns null for a menu that does not exist in this mode.
    if (std::shared_ptr<appkit::NSMenuItem> item = builder(nsapp, app_delegate, product_name, is_pwa)) {
      main_menu->addItem(std::move(item));
    }
  }

  nsapp->setMainMenu(main_menu);
  return main_menu;
}

}  // namespace chrome
