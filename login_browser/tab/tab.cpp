// The tab as the login browser has it: no tab ever shows its close button,
// and a middle click does not close it. A tab closes from its context menu
// and the browser's close-tab commands only. The favicon, the alert
// indicator and the selection keep the platform's rules.
#include "platform/chromium/tabs/tab.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/tabs/alert_indicator_button.hpp"
#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/tab_close_button.hpp"
#include "platform/chromium/tabs/tab_icon.hpp"
#include "platform/chromium/tabs/tab_switches.hpp"
#include "platform/chromium/views/favicon_size.hpp"
#include "platform/chromium/views/label.hpp"

#include <algorithm>
#include <memory>

Tab::Tab(TabSlotController* controller) : controller_(controller) {
  icon_ = AddChildView(std::make_unique<TabIcon>());
  alert_indicator_button_ = AddChildView(std::make_unique<AlertIndicatorButton>());
  title_ = AddChildView(std::make_unique<views::Label>());
  close_button_ = AddChildView(std::make_unique<TabCloseButton>([this] { CloseButtonPressed(); }));
  // Tabs of the login window are never closed by a button of their own.
  showing_close_button_ = false;
  close_button_->SetVisible(false);
}

void Tab::UpdateIconVisibility() {
  if (!closing_) center_icon_ = false;
  showing_icon_ = false;
  showing_alert_indicator_ = false;

  if (height() < GetLayoutConstant(TAB_HEIGHT)) return;

  const bool has_alert_icon = alert_indicator_button_->showing_alert_state().has_value();
  const bool has_favicon = data().show_icon;

  if (data().pinned || keeps_pinned_layout_) {
    showing_alert_indicator_ = has_alert_icon;
    showing_icon_ = has_favicon && !has_alert_icon;
    showing_close_button_ = false;
    return;
  }

  const int contents_width = GetContentsBounds().width;
  const bool is_active = data().split.has_value() ? controller_->IsSplitActive(*data().split) : IsActive();
  if (is_active) {
    showing_close_button_ = false;
    // The close button's room stays reserved unless the switch gives it
    // back, though the button itself never shows.
    int available_width = contents_width;
    if (!base::CommandLine::ForCurrentProcess().HasSwitch(switches::kHideTabCloseButtons)) {
      available_width -= close_button_->GetPreferredSize().width;
    }
    const int alert_width = alert_indicator_button_->GetPreferredSize().width;
    showing_alert_indicator_ = has_alert_icon && alert_width <= available_width;
    if (showing_alert_indicator_) available_width -= alert_width;
    showing_icon_ = has_favicon && available_width >= gfx::kFaviconSize;
    return;
  }

  int available_width = contents_width;
  const int alert_width = alert_indicator_button_->GetPreferredSize().width;
  showing_alert_indicator_ = has_alert_icon && alert_width <= available_width;
  if (showing_alert_indicator_) available_width -= alert_width;
  showing_icon_ = has_favicon && available_width >= gfx::kFaviconSize;
  // However wide the tab, no close button.
  showing_close_button_ = false;
  if (!showing_icon_ && !showing_alert_indicator_) {
    showing_alert_indicator_ = has_alert_icon;
    showing_icon_ = !showing_alert_indicator_ && has_favicon;
    if (!closing_) center_icon_ = true;
  }
}

void Tab::Layout() {
  const gfx::Rect contents_rect = GetContentsBounds();
  UpdateIconVisibility();

  const auto centred_x = [&contents_rect](int width) {
    return contents_rect.x + std::max(0, (contents_rect.width - width) / 2);
  };
  const auto centred_y = [&contents_rect](int height) {
    return contents_rect.y + std::max(0, (contents_rect.height - height) / 2);
  };

  gfx::Rect favicon_bounds{contents_rect.x, centred_y(gfx::kFaviconSize), gfx::kFaviconSize, gfx::kFaviconSize};
  if (center_icon_) favicon_bounds.x = centred_x(gfx::kFaviconSize);
  icon_->SetBoundsRect(favicon_bounds);
  icon_->SetVisible(showing_icon_);

  int close_x = contents_rect.right();
  if (showing_close_button_) {
    const gfx::Size close_size = close_button_->GetPreferredSize();
    close_x = contents_rect.right() - close_size.width;
    close_button_->SetBounds(close_x, centred_y(close_size.height), close_size.width, close_size.height);
  }
  showing_close_button_ = false;
  close_button_->SetVisible(false);

  int title_right = showing_close_button_ ? close_x - kTitleSpacing : contents_rect.right();
  if (showing_alert_indicator_) {
    const gfx::Size alert_size = alert_indicator_button_->GetPreferredSize();
    const int alert_x = center_icon_ ? centred_x(alert_size.width) : title_right - alert_size.width;
    alert_indicator_button_->SetBounds(alert_x, centred_y(alert_size.height), alert_size.width, alert_size.height);
    title_right = alert_x - kTitleSpacing;
  }
  alert_indicator_button_->SetVisible(showing_alert_indicator_);

  const int title_left = showing_icon_ ? favicon_bounds.right() + kTitleSpacing : contents_rect.x;
  const int title_width = std::max(0, title_right - title_left);
  title_->SetBounds(title_left, contents_rect.y, title_width, contents_rect.height);
  title_->SetVisible(!center_icon_ && title_width > 0);
}

void Tab::OnMouseReleased(const ui::MouseEvent& event) {
  controller_->EndDrag(TabSlotController::EndDragReason::kComplete);

  // A middle click leaves the tab open.
  if (event.IsOnlyMiddleMouseButton()) return;

  if (event.IsOnlyLeftMouseButton() && !event.IsShiftDown() && !IsSelectionModifierDown(event)) {
    // A press on a tab that was already selected left a selection of
    // several tabs as it was; the release makes this tab the only one.
    if (IsSelected()) controller_->SelectTab(this, event);
  }
}
