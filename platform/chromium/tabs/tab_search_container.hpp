#pragma once

#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/view.hpp"

#include <memory>

// The tab strip's tab-search button, with room for the tab-organization
// suggestions beside it.
class TabSearchContainer : public views::View {
 public:
  TabSearchContainer() {
    tab_search_button_ = AddChildView(std::make_unique<views::Button>());
    SetPreferredSize(gfx::Size{28, 28});
  }

  const char* GetClassName() const override { return "TabSearchContainer"; }
  views::Button* tab_search_button() const { return tab_search_button_; }

 private:
  views::Button* tab_search_button_;
};
