#pragma once

#include "platform/chromium/tabs/tab_strip.hpp"
#include "platform/chromium/views/view.hpp"

#include <memory>

// Wraps the tab strip so that its tabs scroll when they do not fit.
class TabStripScrollContainer : public views::View {
 public:
  explicit TabStripScrollContainer(std::unique_ptr<TabStrip> tab_strip)
      : tab_strip_(AddChildView(std::move(tab_strip))) {}

  const char* GetClassName() const override { return "TabStripScrollContainer"; }
  TabStrip* tab_strip() const { return tab_strip_; }

  void Layout() override { tab_strip_->SetBounds(0, 0, width(), height()); }

 protected:
  gfx::Size CalculatePreferredSize() const override { return tab_strip_->GetPreferredSize(); }

 private:
  TabStrip* tab_strip_;
};
