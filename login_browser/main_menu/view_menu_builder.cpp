/*
 * Builds the View menu from one description, with a nested Developer submenu, and returns its
 * top-level item hidden. Most entries send `commandDispatch:` and are told apart by their tag,
 * while full screen and Touch Bar customization use AppKit's own selectors and go to whichever
 * responder implements them. Keys come from the command accelerator map by tag, except for the one
 * full-screen entry that brings its own.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// Only `is_pwa` is read; the other parameters are there to fit the `MenuBuilder` type. It removes
// the bookmark bar and Touch Bar entries, and the four that remain in the first group keep the
// separator after them meaningful.
std::shared_ptr<appkit::NSMenuItem> BuildViewMenu(appkit::NSApplication* /*nsapp*/, appkit::NSObject* /*app_delegate*/,
                                                  const std::u16string& /*product_name*/, bool is_pwa) {
  // Full screen appears twice under the same title. The first entry is tagged and takes whatever
  // key the accelerator map gives it; the second is untagged, so its "f" with Command and Control
  // is kept, and as an alternate it must stay directly after the first. Reload Bypassing Cache is
  // likewise an alternate of Reload and must follow it. The Developer entry has no action because
  // `Build` gives an item with a submenu an empty selector.
  const MenuItemBuilder view_menu{
      .string_id = IDS_VIEW_MENU_MAC,
      .tag = IDC_VIEW_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_BOOKMARK_BAR_ALWAYS_SHOW_MAC,
           .tag = IDC_SHOW_BOOKMARK_BAR,
           .action = "commandDispatch:",
           .is_removed = is_pwa},
          {.string_id = IDS_FULLSCREEN_TOOLBAR_ALWAYS_SHOW_MAC,
           .tag = IDC_TOGGLE_FULLSCREEN_TOOLBAR,
           .action = "commandDispatch:"},
          {.string_id = IDS_SHOW_FULL_URLS_MAC, .tag = IDC_SHOW_FULL_URLS, .action = "commandDispatch:"},
          {.string_id = IDS_SHOW_GOOGLE_LENS_SHORTCUT_MAC,
           .tag = IDC_SHOW_GOOGLE_LENS_SHORTCUT,
           .action = "commandDispatch:"},
          {.string_id = IDS_SHOW_SEARCH_TOOLS_MAC, .tag = IDC_SHOW_SEARCH_TOOLS, .action = "commandDispatch:"},
          {.string_id = IDS_CUSTOMIZE_TOUCH_BAR,
           .tag = IDC_CUSTOMIZE_TOUCH_BAR,
           .action = "toggleTouchBarCustomizationPalette:",
           .is_removed = is_pwa},
          {.is_separator = true},
          {.string_id = IDS_STOP_MENU_MAC, .tag = IDC_STOP, .action = "commandDispatch:"},
          {.string_id = IDS_RELOAD_MENU_MAC, .tag = IDC_RELOAD, .action = "commandDispatch:"},
          {.string_id = IDS_RELOAD_BYPASSING_CACHE_MENU_MAC,
           .tag = IDC_RELOAD_BYPASSING_CACHE,
           .action = "commandDispatch:",
           .is_alternate = true},
          {.is_separator = true},
          {.string_id = IDS_ENTER_FULLSCREEN_MAC, .tag = IDC_FULLSCREEN, .action = "toggleFullScreen:"},
          {.string_id = IDS_ENTER_FULLSCREEN_MAC,
           .action = "toggleFullScreen:",
           .key_equivalent = u"f",
           .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand | appkit::NSEventModifierFlagControl,
           .is_alternate = true},
          {.string_id = IDS_TEXT_DEFAULT_MAC, .tag = IDC_ZOOM_NORMAL, .action = "commandDispatch:"},
          {.string_id = IDS_TEXT_BIGGER_MAC, .tag = IDC_ZOOM_PLUS, .action = "commandDispatch:"},
          {.string_id = IDS_TEXT_SMALLER_MAC, .tag = IDC_ZOOM_MINUS, .action = "commandDispatch:"},
          {.is_separator = true},
          {.string_id = IDS_MEDIA_ROUTER_MENU_ITEM_TITLE, .tag = IDC_ROUTE_MEDIA, .action = "commandDispatch:"},
          {.is_separator = true},
          {.string_id = IDS_DEVELOPER_MENU_MAC,
           .tag = IDC_DEVELOPER_MENU,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_VIEW_SOURCE_MAC, .tag = IDC_VIEW_SOURCE, .action = "commandDispatch:"},
                   {.string_id = IDS_DEV_TOOLS_MAC, .tag = IDC_DEV_TOOLS, .action = "commandDispatch:"},
                   {.string_id = IDS_DEV_TOOLS_ELEMENTS_MAC,
                    .tag = IDC_DEV_TOOLS_INSPECT,
                    .action = "commandDispatch:"},
                   {.string_id = IDS_DEV_TOOLS_CONSOLE_MAC, .tag = IDC_DEV_TOOLS_CONSOLE, .action = "commandDispatch:"},
                   {.string_id = IDS_ALLOW_JAVASCRIPT_APPLE_EVENTS_MAC,
                    .tag = IDC_TOGGLE_JAVASCRIPT_APPLE_EVENTS,
                    .action = "commandDispatch:"},
               }},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = view_menu.Build();
  // Hiding the top item takes the whole menu, Developer submenu included, out of the menu bar
  // without changing the state of any child.
  item->setHidden(true);
  return item;
}

}  // namespace chrome
