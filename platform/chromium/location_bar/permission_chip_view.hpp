#pragma once

#include "platform/chromium/views/button.hpp"

// The leading chip that asks for, or tells of, a site's permission; hidden
// while there is nothing to ask or tell.
class PermissionChipView : public views::Button {
 public:
  PermissionChipView() {
    SetVisible(false);
    SetPreferredSize(gfx::Size{kWidth, kHeight});
  }

  const char* GetClassName() const override { return "PermissionChipView"; }

  static constexpr int kWidth = 80;
  static constexpr int kHeight = 20;
};
