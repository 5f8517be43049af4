#pragma once

#include "platform/chromium/tabs/tab_alert_state.hpp"
#include "platform/chromium/views/button.hpp"

#include <optional>

// A tab's alert indicator: the icon of the tab's most pressing alert, or
// nothing. Clicking it mutes or unmutes the tab's audio.
class AlertIndicatorButton : public views::Button {
 public:
  static constexpr int kWidth = 16;

  const char* GetClassName() const override { return "AlertIndicatorButton"; }

  void TransitionToAlertState(std::optional<TabAlertState> state) { alert_state_ = state; }
  // The alert it shows, or none.
  std::optional<TabAlertState> showing_alert_state() const { return alert_state_; }

 protected:
  gfx::Size CalculatePreferredSize() const override { return alert_state_ ? gfx::Size{kWidth, kWidth} : gfx::Size{}; }

 private:
  std::optional<TabAlertState> alert_state_;
};
