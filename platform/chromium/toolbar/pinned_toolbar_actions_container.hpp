#pragma once

#include "platform/chromium/toolbar/pinned_action_toolbar_button.hpp"
#include "platform/chromium/views/action_id.hpp"
#include "platform/chromium/views/view.hpp"

// Holds a button for each action the user pinned to the toolbar, and for the
// actions the browser puts there itself.
class PinnedToolbarActionsContainer : public views::View {
 public:
  PinnedToolbarActionsContainer();

  const char* GetClassName() const override { return "PinnedToolbarActionsContainer"; }

  // The container's button for the action: the one it has, or a new one
  // added at its end.
  PinnedActionToolbarButton* CreateOrGetButtonForAction(actions::ActionId action_id);

 protected:
  gfx::Size CalculatePreferredSize() const override;
};
