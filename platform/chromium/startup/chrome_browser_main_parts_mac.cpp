/*
 * Builds the macOS main menu and then notifies the shared application controller, in that order,
 * so the menu exists by the time the controller hears of it.
 */
#include "platform/chromium/startup/chrome_browser_main_parts_mac.hpp"

#include "platform/appkit/application.hpp"
#include "platform/chromium/app/app_controller.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/menus/main_menu_builder.hpp"
#include "platform/chromium/menus/product_strings.hpp"

void ChromeBrowserMainPartsMac::PreCreateMainMessageLoop() {
  AppController* app_controller = AppController::sharedController();
  chrome::BuildMainMenu(appkit::NSApp(), app_controller, l10n_util::GetStringUTF16(IDS_PRODUCT_NAME), false);
  // The null check covers the notification alone; the menu is built either way.
  if (app_controller != nullptr) app_controller->mainMenuCreated();
}
