/*
 * Turns a key event into a command in two passes. The main menu is walked first, comparing
 * characters and modifier flags; if no item matches, the event's character is turned into a key
 * code and compared with the shortcuts that the menu does not carry. A menu item therefore wins
 * over a shortcut on the same keys.
 */
#include "platform/chromium/menus/global_keyboard_shortcuts.hpp"

#include "platform/appkit/application.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/chromium/menus/accelerator_table.hpp"
#include "platform/chromium/menus/cocoa_event_flags.hpp"
#include "platform/chromium/menus/us_key_layout.hpp"

namespace {

using appkit::NSEventModifierFlags;

// Flags outside this set, such as Caps Lock, are masked off both the item and the event, so they
// cannot prevent a match.
constexpr NSEventModifierFlags kComparedFlags = appkit::NSEventModifierFlagShift | appkit::NSEventModifierFlagControl |
                                                appkit::NSEventModifierFlagOption | appkit::NSEventModifierFlagCommand |
                                                appkit::NSEventModifierFlagFunction;

// Whether typing the character takes Shift on the US layout.
bool NeedsShift(const appkit::NSString& key_equivalent) {
  if (key_equivalent.size() != 1) return false;
  const ui::UsLayoutKey* key = ui::FindUsLayoutKeyTyping(key_equivalent[0]);
  return key != nullptr && key->shifted == key_equivalent[0] && key->unshifted != key_equivalent[0];
}

bool MatchesKeyEquivalent(const appkit::NSMenuItem& item, const appkit::NSEvent& event) {
  if (!item.isEnabled() || item.keyEquivalent().empty()) return false;
  if (item.keyEquivalent() != event.charactersIgnoringModifiers()) return false;
  NSEventModifierFlags expected = item.keyEquivalentModifierMask() & kComparedFlags;
  // Such an item may leave Shift out of its mask, but the event has it. For "W" with Command, the
  // expected flags become Command and Shift.
  if (NeedsShift(item.keyEquivalent())) expected |= appkit::NSEventModifierFlagShift;
  return (event.modifierFlags() & kComparedFlags) == expected;
}

appkit::NSMenuItem* FindInMenu(const appkit::NSMenu& menu, const appkit::NSEvent& event,
                               const appkit::NSMenu* services_menu) {
  for (const auto& item : menu.itemArray()) {
    // An item is tested before its submenu. A disabled item cannot match, but its submenu is still
    // searched.
    if (MatchesKeyEquivalent(*item, event)) return item.get();
    const appkit::NSMenu* submenu = item->submenu().get();
    if (submenu == nullptr || submenu == services_menu) continue;
    if (appkit::NSMenuItem* found = FindInMenu(*submenu, event, services_menu)) return found;
  }
  return nullptr;
}

// The browser's shortcut that the event is, by key and modifiers.
int ShortcutCommandForKeyEvent(const appkit::NSEvent& event) {
  const appkit::NSString& characters = event.charactersIgnoringModifiers();
  if (characters.size() != 1) return kNoCommand;
  // Both characters of a key lead to the same key code, so "w" and "W" differ here only through
  // the Shift flag in the modifiers.
  const ui::UsLayoutKey* key = ui::FindUsLayoutKeyTyping(characters[0]);
  if (key == nullptr) return kNoCommand;
  const int modifiers = ui::EventFlagsFromModifierFlags(event.modifierFlags());
  for (const AcceleratorMapping& shortcut : GetShortcutsNotPresentInMainMenu()) {
    if (shortcut.keycode == key->key_code && shortcut.modifiers == modifiers) return shortcut.command_id;
  }
  return kNoCommand;
}

}  // namespace

appkit::NSMenuItem* MenuItemForKeyEvent(const appkit::NSEvent& event) {
  const appkit::NSApplication* application = appkit::NSApp();
  if (application == nullptr || application->mainMenu() == nullptr) return nullptr;
  return FindInMenu(*application->mainMenu(), event, application->servicesMenu().get());
}

CommandForKeyEventResult CommandForKeyEvent(const appkit::NSEvent& event) {
  // A tag of 0 still counts as found, since kNoCommand is -1, and the shortcuts are then not
  // consulted.
  if (const appkit::NSMenuItem* item = MenuItemForKeyEvent(event)) return {item->tag(), true};
  return {ShortcutCommandForKeyEvent(event), false};
}
