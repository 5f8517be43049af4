/*
 * Supplies a tab's square close button, whose press runs the callback given by its owner.
 */
#pragma once

#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/touch_ui_controller.hpp"

#include <utility>

// A tab's close button; larger in touch mode.
class TabCloseButton : public views::Button {
 public:
  explicit TabCloseButton(PressedCallback callback) : views::Button(std::move(callback)) {}

  const char* GetClassName() const override { return "TabCloseButton"; }

 protected:
  gfx::Size CalculatePreferredSize() const override {
    // Touch mode is read on each call and not stored, so a mode change shows the next time the
    // size is calculated.
    const int size = ui::TouchUiController::Get()->touch_ui() ? 24 : 16;
    return gfx::Size{size, size};
  }
};
