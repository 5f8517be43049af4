/*
 * A view marked with its own element identifier that asks for a square of one toolbar button, 28
 * by 28; it adds no children itself.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/views/view.hpp"

// The extensions button and the extensions' pinned actions.
class ExtensionsToolbarContainer : public views::View {
 public:
  ExtensionsToolbarContainer() {
    SetProperty(views::kElementIdentifierKey, kToolbarExtensionsContainerElementId);
    SetPreferredSize(gfx::Size{ToolbarButton::kWidth, ToolbarButton::kWidth});
  }

  const char* GetClassName() const override { return "ExtensionsToolbarContainer"; }
};
