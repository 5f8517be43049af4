#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// Shows only while battery saver mode is on, which it is not at start.
class BatterySaverButton : public ToolbarButton {
 public:
  BatterySaverButton() {
    SetProperty(views::kElementIdentifierKey, kToolbarBatterySaverButtonElementId);
    SetVisible(false);
  }

  const char* GetClassName() const override { return "BatterySaverButton"; }
};
