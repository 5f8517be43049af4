#pragma once

#include "platform/chromium/tabs/tab_strip_model.hpp"

#include <vector>

// A tab's context menu, for the tab it was opened on: its items, by
// command, and what choosing one does.
class TabMenuModel {
 public:
  // `model` outlives the menu.
  TabMenuModel(TabStripModel* model, int context_index) : model_(model), context_index_(context_index) {}

  // The closing items, in menu order.
  static const std::vector<TabStripModel::ContextMenuCommand>& GetCloseCommands();

  bool IsCommandIdEnabled(TabStripModel::ContextMenuCommand command) const {
    return !model_->GetIndicesClosedByCommand(context_index_, command).empty();
  }
  void ExecuteCommand(TabStripModel::ContextMenuCommand command) {
    model_->ExecuteContextMenuCommand(context_index_, command);
  }

 private:
  TabStripModel* model_;
  int context_index_;
};
