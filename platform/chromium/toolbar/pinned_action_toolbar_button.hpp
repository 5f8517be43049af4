#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/action_id.hpp"

// A toolbar button for one action of the window's action tree.
class PinnedActionToolbarButton : public ToolbarButton {
 public:
  explicit PinnedActionToolbarButton(actions::ActionId action_id) : action_id_(action_id) {}

  const char* GetClassName() const override { return "PinnedActionToolbarButton"; }
  actions::ActionId action_id() const { return action_id_; }

 private:
  actions::ActionId action_id_;
};
