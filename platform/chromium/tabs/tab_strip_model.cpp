/*
 * Holds the tabs' data, the active index and the selection, and tells observers of changes in the
 * order they registered. Insertions and data changes are announced once made, but a close is
 * announced while the tab is still there, so observers can read it one last time. Changes of the
 * active tab or the selection end in OnSelectionChanged.
 */
#include "platform/chromium/tabs/tab_strip_model.hpp"

#include "platform/chromium/base/user_metrics.hpp"

#include <algorithm>
#include <functional>
#include <utility>

void TabStripModel::RemoveObserver(Observer* observer) { std::erase(observers_, observer); }

void TabStripModel::AppendTab(TabRendererData data, bool foreground) {
  tabs_.push_back(std::move(data));
  const int index = count() - 1;
  for (Observer* observer : observers_) observer->OnTabInsertedAt(index);
  // Observers hear of the insertion before the activation, so they already have the tab when the
  // selection changes.
  if (foreground || active_index_ < 0) ActivateTabAt(index);
}

void TabStripModel::SetTabDataAt(int index, TabRendererData data) {
  tabs_.at(static_cast<std::size_t>(index)) = std::move(data);
  for (Observer* observer : observers_) observer->OnTabChangedAt(index);
}

void TabStripModel::ActivateTabAt(int index) {
  active_index_ = index;
  selection_ = {index};
  for (Observer* observer : observers_) observer->OnSelectionChanged();
}

void TabStripModel::ExtendSelectionTo(int index) {
  selection_.clear();
  // The range must be built before the active index moves. With tab 4 active, extending to 2
  // selects 2, 3 and 4 and makes 2 active, so the next extension starts from 2.
  for (int i = std::min(active_index_, index); i <= std::max(active_index_, index); ++i) selection_.insert(i);
  active_index_ = index;
  for (Observer* observer : observers_) observer->OnSelectionChanged();
}

void TabStripModel::ToggleSelectionAt(int index) {
  if (selection_.contains(index)) {
    // The active tab stays selected while it is the only one.
    if (selection_.size() == 1) return;
    selection_.erase(index);
    // The selection cannot be empty here, given the size check above. With 1, 3 and 5 selected and
    // 3 active, toggling 3 makes 1 active.
    if (active_index_ == index) active_index_ = *selection_.begin();
  } else {
    selection_.insert(index);
    active_index_ = index;
  }
  for (Observer* observer : observers_) observer->OnSelectionChanged();
}

void TabStripModel::CloseWebContentsAt(int index) {
  for (Observer* observer : observers_) observer->OnTabClosingAt(index);
  tabs_.erase(tabs_.begin() + index);
  std::set<int> selection;
  for (int selected : selection_) {
    // Indices after the closed tab move down by one: closing 2 turns a selection of 1, 2 and 4
    // into 1 and 3.
    if (selected != index) selection.insert(selected > index ? selected - 1 : selected);
  }
  selection_ = std::move(selection);
  if (tabs_.empty()) {
    active_index_ = -1;
  } else if (active_index_ == index || selection_.empty()) {
    // The tab that slid into the gap becomes active, or the new last one: closing index 2 of three
    // tabs activates 1. ActivateTabAt replaces the whole selection and notifies observers itself,
    // hence the return.
    ActivateTabAt(std::min(index, count() - 1));
    return;
  } else if (active_index_ > index) {
    --active_index_;
  }
  for (Observer* observer : observers_) observer->OnSelectionChanged();
}

std::vector<int> TabStripModel::GetIndicesClosedByCommand(int context_index, ContextMenuCommand command) const {
  std::vector<int> indices;
  switch (command) {
    case CommandCloseTab:
      if (IsTabSelected(context_index)) {
        indices.assign(selection_.begin(), selection_.end());
      } else {
        indices.push_back(context_index);
      }
      break;
    case CommandCloseOtherTabs:
      for (int i = 0; i < count(); ++i) {
        if (i != context_index) indices.push_back(i);
      }
      break;
    case CommandCloseTabsToRight:
      for (int i = context_index + 1; i < count(); ++i) indices.push_back(i);
      break;
  }
  // Closing from the highest index down keeps the remaining indices right; closing 1 before 3
  // would move the old 3 to 2.
  std::sort(indices.begin(), indices.end(), std::greater<>());
  return indices;
}

void TabStripModel::ExecuteContextMenuCommand(int context_index, ContextMenuCommand command) {
  switch (command) {
    case CommandCloseTab:
      base::RecordAction(base::UserMetricsAction("TabContextMenu_CloseTab"));
      break;
    case CommandCloseOtherTabs:
      base::RecordAction(base::UserMetricsAction("TabContextMenu_CloseOtherTabs"));
      break;
    case CommandCloseTabsToRight:
      base::RecordAction(base::UserMetricsAction("TabContextMenu_CloseTabsToRight"));
      break;
  }
  // The list is worked out once, before the first close, so changes to the selection along the way
  // do not affect it.
  for (int index : GetIndicesClosedByCommand(context_index, command)) CloseWebContentsAt(index);
}
