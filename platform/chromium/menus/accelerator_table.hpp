#pragma once

#include "platform/chromium/menus/keyboard_codes.hpp"

#include <span>

// One accelerator of the browser's list: a key, its modifiers (ui event
// flags) and the command it runs.
struct AcceleratorMapping {
  ui::KeyboardCode keycode;
  int modifiers;
  int command_id;
};

// The browser's accelerators on macOS, in the platform's order: every
// command that has a usual key, whether or not a build keeps it. A command
// may have more than one.
std::span<const AcceleratorMapping> GetAcceleratorList();

// The shortcuts the browser handles itself, for key presses that no item of
// the main menu takes: switching, selecting and moving tabs, downloads,
// inspecting an element and moving the focus between panes.
std::span<const AcceleratorMapping> GetShortcutsNotPresentInMainMenu();
