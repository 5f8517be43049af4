#pragma once

#include "platform/chromium/views/view.hpp"

// The responsive toolbar: before each layout of the toolbar's container it
// shows the overflow button when the container's other shown controls need
// more room than it has, and hides it when they fit. It changes no other
// control.
class ToolbarController {
 public:
  ToolbarController(const views::View* container, views::View* overflow_button)
      : container_(container), overflow_button_(overflow_button) {}

  void UpdateOverflowButtonVisibility();

 private:
  const views::View* container_;
  views::View* overflow_button_;
};
