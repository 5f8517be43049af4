/*
 * Keeps at most one button per action when buttons are added through CreateOrGetButtonForAction.
 */
#include "platform/chromium/toolbar/pinned_toolbar_actions_container.hpp"

#include "platform/chromium/views/browser_element_identifiers.hpp"

#include <memory>

PinnedToolbarActionsContainer::PinnedToolbarActionsContainer() {
  SetProperty(views::kElementIdentifierKey, kPinnedToolbarActionsContainerElementId);
}

PinnedActionToolbarButton* PinnedToolbarActionsContainer::CreateOrGetButtonForAction(actions::ActionId action_id) {
  for (views::View* child : children()) {
    // The cast is unchecked, so every child of this container must be a PinnedActionToolbarButton.
    auto* button = static_cast<PinnedActionToolbarButton*>(child);
    if (button->action_id() == action_id) return button;
  }
  return AddChildView(std::make_unique<PinnedActionToolbarButton>(action_id));
}

gfx::Size PinnedToolbarActionsContainer::CalculatePreferredSize() const {
  int visible = 0;
  // Hidden buttons take no room: three buttons with one hidden ask for 56 by 28.
  for (const views::View* child : children()) visible += child->GetVisible() ? 1 : 0;
  return gfx::Size{visible * ToolbarButton::kWidth, ToolbarButton::kWidth};
}
