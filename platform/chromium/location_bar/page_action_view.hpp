#pragma once

#include "platform/chromium/views/button.hpp"

#include <string_view>

// The view of one page action in the action container; hidden until the
// action's controller shows it.
class PageActionView : public views::Button {
 public:
  explicit PageActionView(std::string_view name) : name_(name) {
    SetVisible(false);
    SetPreferredSize(gfx::Size{16, 16});
  }

  const char* GetClassName() const override { return "PageActionView"; }
  std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};
