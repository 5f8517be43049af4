#pragma once

#include "platform/chromium/views/view.hpp"

// The leading permission dashboard: the permission chip and the indicators
// of what the page is using now (camera, microphone, ...); hidden while
// there is nothing to show.
class PermissionDashboardView : public views::View {
 public:
  PermissionDashboardView() {
    SetVisible(false);
    SetPreferredSize(gfx::Size{kWidth, kHeight});
  }

  const char* GetClassName() const override { return "PermissionDashboardView"; }

  static constexpr int kWidth = 100;
  static constexpr int kHeight = 20;
};
