#pragma once

#include "platform/chromium/tabs/tab_menu_model.hpp"
#include "platform/chromium/tabs/tab_slot_controller.hpp"
#include "platform/chromium/tabs/tab_strip_controller.hpp"
#include "platform/chromium/tabs/tab_strip_model.hpp"
#include "platform/chromium/views/view.hpp"

#include <memory>
#include <string>
#include <vector>

class Browser;
class Tab;

// The row of tabs: a Tab view for each tab of the model, in order, each at
// its standard width while there is room and narrower, all alike, when
// there is not. It keeps, in order, what its tabs asked of it, for tests to
// read. This is a UI thread class.
class TabStrip : public views::View, public TabSlotController, public TabStripModel::Observer {
 public:
  explicit TabStrip(std::unique_ptr<TabStripController> controller);
  ~TabStrip() override;

  const char* GetClassName() const override { return "TabStrip"; }

  TabStripController* controller() const { return controller_.get(); }
  Browser* GetBrowser() const { return controller_->GetBrowser(); }

  int GetTabCount() const { return static_cast<int>(tabs_.size()); }
  Tab* tab_at(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }
  int GetModelIndexOf(const Tab* tab) const;

  // The new-tab button's press.
  void NewTabButtonPressed();

  // The context menu of the tab.
  TabMenuModel CreateTabMenuModel(const Tab* tab) const;

  // What the tabs asked, one line each ("SelectTab 1", "EndDrag", ...).
  const std::vector<std::string>& slot_calls() const { return slot_calls_; }

  void Layout() override;

  // TabSlotController:
  bool IsActiveTab(const Tab* tab) const override;
  bool IsSplitActive(int split) const override;
  bool IsTabSelected(const Tab* tab) const override;
  void SelectTab(Tab* tab, const ui::MouseEvent& event) override;
  void ExtendSelectionTo(Tab* tab) override;
  void ToggleSelected(Tab* tab) override;
  void CloseTab(Tab* tab, CloseTabSource source) override;
  void EndDrag(EndDragReason reason) override;

  // TabStripModel::Observer:
  void OnTabInsertedAt(int index) override;
  void OnTabChangedAt(int index) override;
  void OnTabClosingAt(int index) override;
  void OnSelectionChanged() override;

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  void Note(std::string call, const Tab* tab);

  std::unique_ptr<TabStripController> controller_;
  std::vector<Tab*> tabs_;
  std::vector<std::string> slot_calls_;
};
