#pragma once

#include "platform/chromium/views/view.hpp"

// The tab strip's room for tab-organization suggestions, when tab search
// itself lives in the toolbar.
class TabStripActionContainer : public views::View {
 public:
  TabStripActionContainer() { SetPreferredSize(gfx::Size{28, 28}); }

  const char* GetClassName() const override { return "TabStripActionContainer"; }
};
