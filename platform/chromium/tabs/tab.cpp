/*
 * Turns page data and mouse input into one tab's display and requests. SetData updates the child
 * views and then lays the tab out, while selection and closing are passed to the controller, which
 * holds that state.
 */
#include "platform/chromium/tabs/tab.hpp"

#include "platform/chromium/base/user_metrics.hpp"
#include "platform/chromium/tabs/alert_indicator_button.hpp"
#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/views/label.hpp"

#include <algorithm>
#include <optional>
#include <utility>

Tab::~Tab() = default;

void Tab::SetData(TabRendererData data) {
  // Compares the old data with the new, so it must run before the move below.
  if (data_.pinned && !data.pinned) keeps_pinned_layout_ = true;
  data_ = std::move(data);
  alert_indicator_button_->TransitionToAlertState(
      data_.alert_state.empty() ? std::nullopt : std::optional<TabAlertState>(data_.alert_state.front()));
  title_->SetText(data_.title);
  // Layout comes last because it chooses the visible controls from the data just stored.
  Layout();
}

void Tab::EndUnpinAnimation() {
  keeps_pinned_layout_ = false;
  Layout();
}

gfx::Rect Tab::GetContentsBounds() const {
  // A tab 20 wide would leave 20 - 32 = -12 between its insets; the clamp makes that 0.
  return gfx::Rect{kHorizontalInset, 0, std::max(0, width() - 2 * kHorizontalInset), height()};
}

gfx::Size Tab::CalculatePreferredSize() const { return gfx::Size{kStandardWidth, GetLayoutConstant(TAB_HEIGHT)}; }

bool Tab::OnMousePressed(const ui::MouseEvent& event) {
  if (!event.IsOnlyLeftMouseButton()) return true;
  if (event.IsShiftDown()) {
    controller_->ExtendSelectionTo(this);
  } else if (IsSelectionModifierDown(event)) {
    controller_->ToggleSelected(this);
  } else if (!IsSelected()) {
    // SelectTab would reduce a multiple selection to this tab, so a plain press on an already
    // selected tab skips it.
    controller_->SelectTab(this, event);
  }
  return true;
}

void Tab::CloseButtonPressed() {
  // The action's name depends on the alert showing at the press, so it is read before the
  // controller is asked to close the tab.
  base::RecordAction(base::UserMetricsAction(
      alert_indicator_button_->showing_alert_state() ? "CloseTab_AlertIndicator" : "CloseTab_NoAlertIndicator"));
  controller_->CloseTab(this, TabSlotController::CloseTabSource::kFromMouse);
}

bool Tab::IsSelectionModifierDown(const ui::MouseEvent& event) { return event.IsCommandDown(); }
