/*
 * A toolbar button that adds only its class name and the element identifier that marks it as the
 * avatar button.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// The profile button: opens the profile menu.
class AvatarToolbarButton : public ToolbarButton {
 public:
  AvatarToolbarButton() { SetProperty(views::kElementIdentifierKey, kToolbarAvatarButtonElementId); }

  const char* GetClassName() const override { return "AvatarToolbarButton"; }
};
