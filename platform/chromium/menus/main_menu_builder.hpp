#pragma once

#include "platform/appkit/application.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/appkit/object.hpp"

#include <memory>
#include <string>

namespace chrome {

// Builds the macOS main menu from its ten menus, in their order
// (application, File, Edit, View, History, Bookmarks, People, Tab, Window,
// Help), installs it with the application's `setMainMenu:` and returns it.
// `is_pwa` is set in an installed web app's shim process: the command
// accelerator map takes it first (it decides the close-window key), then
// every menu builder. Runs on the main thread; the browser process calls it
// once during start-up, an installed web app's shim when it connects. The
// browser build defines it (login_browser/main_menu/).
std::shared_ptr<appkit::NSMenu> BuildMainMenu(appkit::NSApplication* nsapp, appkit::NSObject* app_delegate,
                                              const std::u16string& product_name, bool is_pwa);

}  // namespace chrome
