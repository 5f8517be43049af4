/*
 * Holds the closing commands in one list, built on the first call and shared by later callers; its
 * order is the menu's order.
 */
#include "platform/chromium/tabs/tab_menu_model.hpp"

const std::vector<TabStripModel::ContextMenuCommand>& TabMenuModel::GetCloseCommands() {
  static const std::vector<TabStripModel::ContextMenuCommand> commands = {
      TabStripModel::CommandCloseTab,
      TabStripModel::CommandCloseOtherTabs,
      TabStripModel::CommandCloseTabsToRight,
  };
  return commands;
}
