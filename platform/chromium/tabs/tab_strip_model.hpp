#pragma once

#include "platform/chromium/tabs/tab_renderer_data.hpp"

#include <set>
#include <vector>

// A window's tabs, in order, with the active tab and the selection (the
// active tab is always selected). Observers hear of each tab added or
// changed or closed and of each change of the selection. This is a UI thread class.
class TabStripModel {
 public:
  // The commands of a tab's context menu that close tabs.
  enum ContextMenuCommand {
    CommandCloseTab = 4,
    CommandCloseOtherTabs = 5,
    CommandCloseTabsToRight = 6,
  };

  class Observer {
   public:
    virtual void OnTabInsertedAt(int index) = 0;
    virtual void OnTabChangedAt(int index) = 0;
    // The tab at `index` is about to go.
    virtual void OnTabClosingAt(int index) = 0;
    virtual void OnSelectionChanged() = 0;

   protected:
    virtual ~Observer() = default;
  };

  void AddObserver(Observer* observer) { observers_.push_back(observer); }
  void RemoveObserver(Observer* observer);

  int count() const { return static_cast<int>(tabs_.size()); }
  bool empty() const { return tabs_.empty(); }
  // -1 while there are no tabs.
  int active_index() const { return active_index_; }
  const TabRendererData& GetTabDataAt(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }

  // Adds a tab at the end; a foreground tab becomes the active one, as does
  // the first tab.
  void AppendTab(TabRendererData data, bool foreground);
  // What the tab's page shows now.
  void SetTabDataAt(int index, TabRendererData data);

  void ActivateTabAt(int index);
  // Selects every tab between the active one and `index`.
  void ExtendSelectionTo(int index);
  void ToggleSelectionAt(int index);
  bool IsTabSelected(int index) const { return selection_.contains(index); }
  const std::set<int>& selection() const { return selection_; }

  void CloseWebContentsAt(int index);

  // The tabs the command would close, as indices, highest first: close tab
  // closes the selection when `context_index` is in it, else that tab;
  // close others, every other tab; close to the right, every tab after it.
  std::vector<int> GetIndicesClosedByCommand(int context_index, ContextMenuCommand command) const;
  // Records the command's user action and closes its tabs.
  void ExecuteContextMenuCommand(int context_index, ContextMenuCommand command);

 private:
  std::vector<TabRendererData> tabs_;
  int active_index_ = -1;
  std::set<int> selection_;
  std::vector<Observer*> observers_;
};
