#pragma once

#include "platform/chromium/views/button.hpp"

// The trailing chip that offers to open the page in the installed web app
// that captures its links; hidden until a page has such an app.
class IntentChipButton : public views::Button {
 public:
  IntentChipButton() {
    SetVisible(false);
    SetPreferredSize(gfx::Size{64, 20});
  }

  const char* GetClassName() const override { return "IntentChipButton"; }
};
