#pragma once

#include "platform/chromium/toolbar/app_menu_icon_controller.hpp"
#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// The button that opens the browser's main menu; its icon shows the
// severity of what the browser wants the user to see (an update, say).
class BrowserAppMenuButton : public ToolbarButton {
 public:
  BrowserAppMenuButton() { SetProperty(views::kElementIdentifierKey, kToolbarAppMenuButtonElementId); }

  const char* GetClassName() const override { return "BrowserAppMenuButton"; }

  void SetTypeAndSeverity(AppMenuIconController::TypeAndSeverity type_and_severity) {
    type_and_severity_ = type_and_severity;
  }
  AppMenuIconController::TypeAndSeverity type_and_severity() const { return type_and_severity_; }

 private:
  AppMenuIconController::TypeAndSeverity type_and_severity_;
};
