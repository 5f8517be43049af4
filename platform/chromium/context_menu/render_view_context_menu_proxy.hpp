#pragma once

#include "platform/chromium/menus/menu_model.hpp"

#include <string>

struct ContextMenuSource;

// What the observers of a page context menu may do to it: add their items
// at the point where the menu is being built, and read the browser around
// the page.
class RenderViewContextMenuProxy {
 public:
  virtual void AddMenuItem(int command_id, const std::u16string& title) = 0;
  virtual void AddCheckItem(int command_id, const std::u16string& title) = 0;
  virtual void AddSeparator() = 0;
  // `model` must outlive the menu.
  virtual void AddSubMenu(int command_id, const std::u16string& label, ui::MenuModel* model) = 0;

  virtual ContextMenuSource& GetSource() = 0;

 protected:
  virtual ~RenderViewContextMenuProxy() = default;
};
