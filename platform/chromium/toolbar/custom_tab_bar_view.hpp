#pragma once

#include "platform/chromium/views/view.hpp"

// The origin and title strip of an installed web app's window.
class CustomTabBarView : public views::View {
 public:
  const char* GetClassName() const override { return "CustomTabBarView"; }
};
