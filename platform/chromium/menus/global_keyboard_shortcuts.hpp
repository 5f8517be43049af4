#pragma once

#include "platform/appkit/event.hpp"
#include "platform/appkit/menu_item.hpp"

// What a key-down event in a browser window runs: first the item of the
// main menu whose key equivalent it is, then the browser's own shortcuts
// that no menu item carries.

inline constexpr int kNoCommand = -1;

struct CommandForKeyEventResult {
  // The main-menu item's tag (0 for an item that only sends its action), or
  // the shortcut's command; kNoCommand when the key runs nothing.
  int chrome_command = kNoCommand;
  bool from_main_menu = false;

  bool found() const { return chrome_command != kNoCommand; }
};

// The first item of the application's main menu, depth first, that is
// enabled and whose key equivalent and modifiers the event matches, hidden
// or not; the Services submenu is not searched. A key equivalent that needs
// Shift on the US layout ("W", "+", ":") matches with Shift held. Null when
// none matches or there is no main menu.
appkit::NSMenuItem* MenuItemForKeyEvent(const appkit::NSEvent& event);

CommandForKeyEventResult CommandForKeyEvent(const appkit::NSEvent& event);
