#pragma once

#include "platform/appkit/application.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/object.hpp"

#include <memory>
#include <string>

namespace chrome {

// The ten menus of the main menu. Each takes the application, its
// controller, the product name and the installed-web-app flag, describes
// its menu, builds it and returns its top-level item, or null (nil) where
// the menu does not exist. Only `BuildMainMenu` calls them.
using MenuBuilder = std::shared_ptr<appkit::NSMenuItem> (*)(appkit::NSApplication* nsapp,
                                                            appkit::NSObject* app_delegate,
                                                            const std::u16string& product_name, bool is_pwa);

// Services, hiding and quitting, under "Tovanu for Gmail Login" whatever the
// product name; registers the Services submenu.
std::shared_ptr<appkit::NSMenuItem> BuildAppMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                 const std::u16string& product_name, bool is_pwa);
// Built whole, then hidden.
std::shared_ptr<appkit::NSMenuItem> BuildFileMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                  const std::u16string& product_name, bool is_pwa);
// Visible, the same in every process.
std::shared_ptr<appkit::NSMenuItem> BuildEditMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                  const std::u16string& product_name, bool is_pwa);
// The next five are built whole, then hidden; Bookmarks and Tab do not
// exist in an installed web app.
std::shared_ptr<appkit::NSMenuItem> BuildViewMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                  const std::u16string& product_name, bool is_pwa);
std::shared_ptr<appkit::NSMenuItem> BuildHistoryMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                     const std::u16string& product_name, bool is_pwa);
std::shared_ptr<appkit::NSMenuItem> BuildBookmarksMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                       const std::u16string& product_name, bool is_pwa);
std::shared_ptr<appkit::NSMenuItem> BuildPeopleMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                    const std::u16string& product_name, bool is_pwa);
std::shared_ptr<appkit::NSMenuItem> BuildTabMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                 const std::u16string& product_name, bool is_pwa);
// Visible with Minimize, Zoom and Bring All to Front; registered as the
// windows menu.
std::shared_ptr<appkit::NSMenuItem> BuildWindowMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                    const std::u16string& product_name, bool is_pwa);
// Registered as the help menu, then hidden; none in an installed web app.
std::shared_ptr<appkit::NSMenuItem> BuildHelpMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                                  const std::u16string& product_name, bool is_pwa);

}  // namespace chrome
