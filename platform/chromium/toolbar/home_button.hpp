/*
 * A toolbar button that adds only its class name and the home button's element identifier.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

class HomeButton : public ToolbarButton {
 public:
  HomeButton() { SetProperty(views::kElementIdentifierKey, kToolbarHomeButtonElementId); }

  const char* GetClassName() const override { return "HomeButton"; }
};
