/*
 * One class serves both directions: the direction passed to the constructor picks the element
 * identifier and is kept for callers to read, with no way to change it afterwards.
 */
#pragma once

#include "platform/chromium/toolbar/toolbar_button.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

// The back or the forward button.
class BackForwardButton : public ToolbarButton {
 public:
  enum class Direction { kBack, kForward };

  explicit BackForwardButton(Direction direction) : direction_(direction) {
    SetProperty(views::kElementIdentifierKey,
                direction == Direction::kBack ? kToolbarBackButtonElementId : kToolbarForwardButtonElementId);
  }

  const char* GetClassName() const override { return "BackForwardButton"; }
  Direction direction() const { return direction_; }

 private:
  Direction direction_;
};
