#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// Shows only while the browser suggests closing tabs that use too much;
// hidden at start.
class PerformanceInterventionButton : public ToolbarButton {
 public:
  PerformanceInterventionButton() {
    SetProperty(views::kElementIdentifierKey, kToolbarPerformanceInterventionButtonElementId);
    SetVisible(false);
  }

  const char* GetClassName() const override { return "PerformanceInterventionButton"; }
};
