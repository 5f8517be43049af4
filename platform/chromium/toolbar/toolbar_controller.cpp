/*
 * Sums the visible controls' preferred widths, leaving out the overflow button so its own state
 * cannot sway the result.
 */
#include "platform/chromium/toolbar/toolbar_controller.hpp"

void ToolbarController::UpdateOverflowButtonVisibility() {
  int needed = 0;
  for (const views::View* child : container_->children()) {
    if (child == overflow_button_ || !child->GetVisible()) continue;
    needed += child->GetPreferredSize().width;
  }
  overflow_button_->SetVisible(needed > container_->width());
}
