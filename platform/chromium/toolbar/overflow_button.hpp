#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// Opens a menu of the toolbar controls that did not fit.
class OverflowButton : public ToolbarButton {
 public:
  OverflowButton() { SetProperty(views::kElementIdentifierKey, kToolbarOverflowButtonElementId); }

  const char* GetClassName() const override { return "OverflowButton"; }
};
