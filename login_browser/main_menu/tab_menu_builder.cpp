/*
 * Builds the Tab menu, hidden, for the browser only; an installed web app gets none. Nearly all of
 * it is tagged commands sent through `commandDispatch:`, so the tag is what tells one entry from
 * another when the action arrives.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// The open tabs are listed after the closing separator while a normal
// browser window is main.
std::shared_ptr<appkit::NSMenuItem> BuildTabMenu(appkit::NSApplication* /*nsapp*/, appkit::NSObject* /*app_delegate*/,
                                                 const std::u16string& /*product_name*/, bool is_pwa) {
  // Returning before the description is made leaves no item to add, so `BuildMainMenu` moves on to
  // the next builder.
  if (is_pwa) return nullptr;
  // Used by the alternates below, which set modifiers but no key of their own.
  constexpr appkit::NSEventModifierFlags kOption = appkit::NSEventModifierFlagOption;
  // Each alternate must directly follow the entry it replaces, for example `IDC_TAB_COMMAND_35053`
  // after `IDC_TAB_COMMAND_34027`. When the accelerator map has no entry for either, both have an
  // empty key and differ only in modifiers, 0 against Option, so holding Option swaps them. A map
  // entry for an alternate would override `kOption`. The separator must stay last, as the open
  // tabs are listed after it.
  const MenuItemBuilder tab_menu{
      .string_id = IDS_TAB_MENU_MAC,
      .tag = IDC_TAB_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_TAB_COMMAND_12912, .tag = IDC_TAB_COMMAND_35024, .action = "commandDispatch:"},
          {.string_id = IDS_NEXT_TAB_MAC, .tag = IDC_SELECT_NEXT_TAB, .action = "commandDispatch:"},
          {.string_id = IDS_PREV_TAB_MAC, .tag = IDC_SELECT_PREVIOUS_TAB, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_13726, .tag = IDC_TAB_COMMAND_34027, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_13727,
           .tag = IDC_TAB_COMMAND_35053,
           .action = "commandDispatch:",
           .key_equivalent_modifier_mask = kOption,
           .is_alternate = true},
          {.string_id = IDS_TAB_COMMAND_13728, .tag = IDC_TAB_COMMAND_35012, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_13729,
           .tag = IDC_TAB_COMMAND_35050,
           .action = "commandDispatch:",
           .key_equivalent_modifier_mask = kOption,
           .is_alternate = true},
          {.string_id = IDS_TAB_COMMAND_13730, .tag = IDC_TAB_COMMAND_35013, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_13731,
           .tag = IDC_TAB_COMMAND_35051,
           .action = "commandDispatch:",
           .key_equivalent_modifier_mask = kOption,
           .is_alternate = true},
          {.string_id = IDS_TAB_COMMAND_13732, .tag = IDC_TAB_COMMAND_35014, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_13733,
           .tag = IDC_TAB_COMMAND_35052,
           .action = "commandDispatch:",
           .key_equivalent_modifier_mask = kOption,
           .is_alternate = true},
          {.string_id = IDS_TAB_COMMAND_12917, .tag = IDC_TAB_COMMAND_35023, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_12918, .tag = IDC_TAB_COMMAND_35022, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_COMMAND_10347, .tag = IDC_TAB_COMMAND_34054, .action = "commandDispatch:"},
          {.string_id = IDS_TAB_SEARCH_MAC, .tag = IDC_TAB_SEARCH, .action = "commandDispatch:"},
          {.is_separator = true},
      }};
  std::shared_ptr<appkit::NSMenuItem> item = tab_menu.Build();
  // Set after `Build`, which has just written the description's false `is_hidden` to the item.
  item->setHidden(true);
  return item;
}

}  // namespace chrome
