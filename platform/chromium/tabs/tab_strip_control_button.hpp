#pragma once

#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/touch_ui_controller.hpp"

#include <utility>

class TabStripController;

// A round button of the tab strip region (new tab, and the like); larger in
// touch mode.
class TabStripControlButton : public views::Button {
 public:
  static constexpr int kWidth = 28;
  static constexpr int kTouchWidth = 36;

  TabStripControlButton(TabStripController* controller, PressedCallback callback)
      : views::Button(std::move(callback)), controller_(controller) {}

  const char* GetClassName() const override { return "TabStripControlButton"; }
  TabStripController* controller() const { return controller_; }

 protected:
  gfx::Size CalculatePreferredSize() const override {
    const int size = ui::TouchUiController::Get()->touch_ui() ? kTouchWidth : kWidth;
    return gfx::Size{size, size};
  }

 private:
  TabStripController* controller_;
};
