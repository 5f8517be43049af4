#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// Shows only while some tab has media to control; hidden at start.
class MediaToolbarButtonView : public ToolbarButton {
 public:
  MediaToolbarButtonView() {
    SetProperty(views::kElementIdentifierKey, kToolbarMediaButtonElementId);
    SetVisible(false);
  }

  const char* GetClassName() const override { return "MediaToolbarButtonView"; }
};
