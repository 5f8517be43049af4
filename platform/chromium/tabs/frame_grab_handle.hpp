#pragma once

#include "platform/chromium/views/view.hpp"

// Empty room after the tabs by which the window can be grabbed; never
// narrower than its preferred width.
class FrameGrabHandle : public views::View {
 public:
  static constexpr int kMinimumWidth = 40;

  FrameGrabHandle() { SetPreferredSize(gfx::Size{kMinimumWidth, 0}); }

  const char* GetClassName() const override { return "FrameGrabHandle"; }
};
