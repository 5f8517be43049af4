/*
 * Keeps a row of Tab views in step with the model, so that a tab's place in tabs_ is its index in
 * the model. What a tab asks for is noted and passed to the model by index; the model then calls
 * back through the observer methods, and only those add or remove views.
 */
#include "platform/chromium/tabs/tab_strip.hpp"

#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/tab.hpp"

#include <algorithm>
#include <utility>

TabStrip::TabStrip(std::unique_ptr<TabStripController> controller) : controller_(std::move(controller)) {
  // Tabs the model already holds go through the same path as later insertions, before the strip
  // starts to observe.
  TabStripModel* model = controller_->model();
  for (int index = 0; index < model->count(); ++index) OnTabInsertedAt(index);
  model->AddObserver(this);
}

// The model outlives the strip, so it must drop its pointer here; controller_ is still alive in
// this body.
TabStrip::~TabStrip() { controller_->model()->RemoveObserver(this); }

int TabStrip::GetModelIndexOf(const Tab* tab) const {
  const auto found = std::find(tabs_.begin(), tabs_.end(), tab);
  return found == tabs_.end() ? -1 : static_cast<int>(found - tabs_.begin());
}

void TabStrip::NewTabButtonPressed() { controller_->CreateNewTab(); }

TabMenuModel TabStrip::CreateTabMenuModel(const Tab* tab) const {
  return TabMenuModel(controller_->model(), GetModelIndexOf(tab));
}

void TabStrip::Layout() {
  // No tabs would mean a division by zero below. The division rounds down: three tabs squeezed
  // into width 100 get 33 each, at 0, 33 and 66, and one pixel stays unused.
  if (tabs_.empty()) return;
  const int count = GetTabCount();
  const int tab_width = std::min(Tab::kStandardWidth, width() / count);
  for (int index = 0; index < count; ++index) {
    tabs_[static_cast<std::size_t>(index)]->SetBounds(index * tab_width, 0, tab_width, height());
  }
}

bool TabStrip::IsActiveTab(const Tab* tab) const {
  return GetModelIndexOf(tab) == controller_->model()->active_index();
}

bool TabStrip::IsSplitActive(int split) const {
  const TabStripModel* model = controller_->model();
  const int active = model->active_index();
  // The check for an active tab comes first because GetTabDataAt does not accept -1.
  return active >= 0 && model->GetTabDataAt(active).split == split;
}

bool TabStrip::IsTabSelected(const Tab* tab) const { return controller_->model()->IsTabSelected(GetModelIndexOf(tab)); }

void TabStrip::SelectTab(Tab* tab, const ui::MouseEvent&) {
  Note("SelectTab", tab);
  controller_->model()->ActivateTabAt(GetModelIndexOf(tab));
}

void TabStrip::ExtendSelectionTo(Tab* tab) {
  Note("ExtendSelectionTo", tab);
  controller_->model()->ExtendSelectionTo(GetModelIndexOf(tab));
}

void TabStrip::ToggleSelected(Tab* tab) {
  Note("ToggleSelected", tab);
  controller_->model()->ToggleSelectionAt(GetModelIndexOf(tab));
}

void TabStrip::CloseTab(Tab* tab, CloseTabSource) {
  // Noted before the close: afterwards the tab is out of tabs_ and its index would read -1.
  Note("CloseTab", tab);
  controller_->model()->CloseWebContentsAt(GetModelIndexOf(tab));
}

void TabStrip::EndDrag(EndDragReason) { slot_calls_.push_back("EndDrag"); }

void TabStrip::OnTabInsertedAt(int index) {
  auto tab = std::make_unique<Tab>(this);
  Tab* raw = AddChildViewAt(std::move(tab), static_cast<std::size_t>(index));
  // The tab joins tabs_ before it gets its data, so GetModelIndexOf already finds it.
  tabs_.insert(tabs_.begin() + index, raw);
  raw->SetData(controller_->model()->GetTabDataAt(index));
  Layout();
}

void TabStrip::OnTabChangedAt(int index) {
  tabs_.at(static_cast<std::size_t>(index))->SetData(controller_->model()->GetTabDataAt(index));
}

void TabStrip::OnTabClosingAt(int index) {
  Tab* tab = tabs_.at(static_cast<std::size_t>(index));
  tab->set_closing(true);
  // The model still holds this tab during the call, so later tabs have an index here one lower
  // than in the model until it erases its own entry.
  tabs_.erase(tabs_.begin() + index);
  RemoveChildViewT(tab);
  Layout();
}

void TabStrip::OnSelectionChanged() {
  for (Tab* tab : tabs_) tab->Layout();
}

gfx::Size TabStrip::CalculatePreferredSize() const {
  return gfx::Size{GetTabCount() * Tab::kStandardWidth, GetLayoutConstant(TAB_HEIGHT)};
}

void TabStrip::Note(std::string call, const Tab* tab) {
  slot_calls_.push_back(std::move(call) + " " + std::to_string(GetModelIndexOf(tab)));
}
