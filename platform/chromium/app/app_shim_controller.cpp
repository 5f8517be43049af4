/*
 * Builds the shim's main menu on connection and fills its People submenu from the profile lists.
 * Both steps meet in main_menu_: a list that comes before the connection finds no menu and is
 * dropped, not kept for later.
 */
#include "platform/chromium/app/app_shim_controller.hpp"

#include "platform/appkit/application.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/menus/main_menu_builder.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

AppShimController::AppShimController(std::u16string app_name) : app_name_(std::move(app_name)) {}

void AppShimController::OnShimConnected() {
  main_menu_ = chrome::BuildMainMenu(appkit::NSApp(), this, app_name_, true);
  // Has to follow the build, since the People item is looked up in main_menu_; it stays hidden
  // until a list with profiles arrives.
  SetProfileMenuItems({});
}

void AppShimController::SetProfileMenuItems(const std::vector<ProfileMenuItem>& items) {
  appkit::NSMenuItem* people = main_menu_ == nullptr ? nullptr : main_menu_->itemWithTag(IDC_PROFILE_MAIN_MENU);
  if (people == nullptr) return;
  if (items.empty()) {
    people->setSubmenu(nullptr);
    people->setHidden(true);
    return;
  }
  people->setHidden(false);
  // Each list gets a new submenu that replaces the old one whole, so no item of an earlier list
  // survives and the order is the list's.
  std::shared_ptr<appkit::NSMenu> menu =
      appkit::NSMenu::initWithTitle(l10n_util::GetNSStringWithFixup(IDS_PROFILES_MENU_NAME));
  for (const ProfileMenuItem& profile : items) {
    std::shared_ptr<appkit::NSMenuItem> item =
        appkit::NSMenuItem::initWithTitle(profile.title, "profileMenuItemSelected:", u"");
    item->setTag(profile.tag);
    item->setState(profile.active ? appkit::NSControlStateValueOn : appkit::NSControlStateValueOff);
    item->setTarget(this);
    item->setImage(profile.icon);
    menu->addItem(std::move(item));
  }
  people->setSubmenu(std::move(menu));
}
