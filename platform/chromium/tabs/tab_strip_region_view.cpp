/*
 * Places the new-tab button by hand, beside the tab strip container, and reserves a margin there
 * as wide as the button plus padding.
 */
#include "platform/chromium/tabs/tab_strip_region_view.hpp"

#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/tab_strip_control_button.hpp"

TabStripRegionView::~TabStripRegionView() = default;

void TabStripRegionView::Layout() {
  // This must run first, as the button's position is read from the container's new bounds. A 28
  // high button in a height of 40 lands at y 6.
  View::Layout();
  if (new_tab_button_ == nullptr) return;
  const gfx::Size size = new_tab_button_->GetPreferredSize();
  new_tab_button_->SetBounds(tab_strip_container_->bounds().right(), (height() - size.height) / 2, size.width,
                             size.height);
}

void TabStripRegionView::UpdateTabStripMargin() {
  if (new_tab_button_ == nullptr) return;
  new_tab_button_->SetPaintToLayer();
  new_tab_button_->layer()->SetFillsBoundsOpaquely(false);
  new_tab_button_->SetProperty(views::kViewIgnoredByLayoutKey, true);
  tab_strip_container_->SetProperty(
      views::kMarginsKey,
      gfx::Insets::TLBR(0, 0, 0, new_tab_button_->GetPreferredSize().width + GetLayoutConstant(TAB_STRIP_PADDING)));
  Layout();
}
