#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {
namespace {

using internal::MenuItemBuilder;

// The application menu names the login browser by this text, whatever
// product name the caller passes.
constexpr char16_t kTovanuProductMenuTitle[] = u"Tovanu for Gmail Login";

// The same text as the string argument of Hide and Quit: made on first
// use, once even when two threads get there together, and destroyed at
// exit.
const std::u16string& TovanuProductMenuTitle() {
  static const std::u16string title(kTovanuProductMenuTitle);
  return title;
}

// The Services item is found by this tag once built, then given tag 0.
constexpr int kServicesMenuItemTag = -1;

}  // namespace

std::shared_ptr<appkit::NSMenuItem> BuildAppMenu(appkit::NSApplication* nsapp, appkit::NSObject* /*app_delegate*/,
                                                 const std::u16string& /*product_name*/, bool /*is_pwa*/) {
  const std::u16string& product_menu_title = TovanuProductMenuTitle();
  const MenuItemBuilder app_menu{
      .string_id = IDS_APP_MENU_PRODUCT_NAME,
      .tag = IDC_CHROME_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_SERVICES_MAC, .tag = kServicesMenuItemTag, .submenu = std::vector<MenuItemBuilder>{}},
          {.is_separator = true},
          {.string_id = IDS_HIDE_APP_MAC, .string_arg = product_menu_title, .tag = IDC_HIDE_APP, .action = "hide:"},
          {.string_id = IDS_HIDE_OTHERS_MAC,
           .action = "hideOtherApplications:",
           .key_equivalent = u"h",
           .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand | appkit::NSEventModifierFlagOption},
          {.string_id = IDS_SHOW_ALL_MAC, .action = "unhideAllApplications:"},
          {.is_separator = true},
          {.string_id = IDS_EXIT_MAC,
           .string_arg = product_menu_title,
           .tag = IDC_EXIT,
           .target = nsapp,
           .action = "terminate:"},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = app_menu.Build();

  appkit::NSMenuItem* services = item->submenu()->itemWithTag(kServicesMenuItemTag);
  if (services != nullptr) {
    services->setTag(0);
    nsapp->setServicesMenu(services->submenu());
  }

  item->setTitle(kTovanuProductMenuTitle);
  return item;
}

}  // namespace chrome
