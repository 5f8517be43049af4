#pragma once

#include "platform/chromium/context_menu/context_menu_params.hpp"

// A helper that adds items of its own to a page context menu. The menu
// creates it on first use, registers it and keeps it as long as the menu
// lives.
class RenderViewContextMenuObserver {
 public:
  virtual ~RenderViewContextMenuObserver() = default;

  // Called at the observer's place in the menu, with the menu's parameters.
  virtual void InitMenu(const content::ContextMenuParams& /*params*/) {}
  // Whether a checked state of `command_id` comes from this observer.
  virtual bool IsCommandIdSupported(int /*command_id*/) const { return false; }
  virtual bool IsCommandIdChecked(int /*command_id*/) const { return false; }
};
