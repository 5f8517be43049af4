#pragma once

#include "platform/chromium/views/button.hpp"

// Offers to compare the products of the open tabs.
class ProductSpecificationsButton : public views::Button {
 public:
  ProductSpecificationsButton() { SetPreferredSize(gfx::Size{28, 28}); }

  const char* GetClassName() const override { return "ProductSpecificationsButton"; }
};
