/*
 * Reserves a favicon-sized square in the tab; no image is held or drawn here.
 */
#pragma once

#include "platform/chromium/views/favicon_size.hpp"
#include "platform/chromium/views/view.hpp"

// A tab's favicon.
class TabIcon : public views::View {
 public:
  TabIcon() { SetPreferredSize(gfx::Size{gfx::kFaviconSize, gfx::kFaviconSize}); }

  const char* GetClassName() const override { return "TabIcon"; }
};
