/*
 * A toolbar button that adds only its class name and the reload button's element identifier.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

class ReloadButton : public ToolbarButton {
 public:
  ReloadButton() { SetProperty(views::kElementIdentifierKey, kReloadButtonElementId); }

  const char* GetClassName() const override { return "ReloadButton"; }
};
