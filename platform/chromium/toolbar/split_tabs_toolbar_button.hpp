/*
 * A toolbar button that adds only its class name and the element identifier for the split-tabs
 * control.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// Puts the active tab beside another.
class SplitTabsToolbarButton : public ToolbarButton {
 public:
  SplitTabsToolbarButton() { SetProperty(views::kElementIdentifierKey, kToolbarSplitTabsToolbarButtonElementId); }

  const char* GetClassName() const override { return "SplitTabsToolbarButton"; }
};
