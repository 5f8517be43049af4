#pragma once

#include "platform/chromium/location_bar/page_action_icon_kind.hpp"
#include "platform/chromium/views/button.hpp"

// One page-action icon of the icon container, of the class its kind names.
// It shows and hides itself from its own model; a new icon is hidden.
class PageActionIconView : public views::Button {
 public:
  explicit PageActionIconView(const PageActionIconKind& kind);

  const char* GetClassName() const override { return kind_.class_name; }

  PageActionIconType type() const { return kind_.type; }
  const char* metrics_name() const { return kind_.metrics_name; }
  // The command a payment icon stands for, or 0.
  int command_id() const { return kind_.command_id; }

 private:
  PageActionIconKind kind_;
};
