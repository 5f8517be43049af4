#pragma once

#include "platform/chromium/views/button.hpp"

#include <utility>

// A button of the toolbar: square, one toolbar-button width wide.
class ToolbarButton : public views::Button {
 public:
  static constexpr int kWidth = 28;

  explicit ToolbarButton(PressedCallback callback = {}) : views::Button(std::move(callback)) {
    SetPreferredSize(gfx::Size{kWidth, kWidth});
  }

  const char* GetClassName() const override { return "ToolbarButton"; }
};
