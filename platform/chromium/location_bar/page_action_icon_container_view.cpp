/*
 * Lays out the visible page-action icons in a row and reports the size that row needs; hidden
 * icons take neither room nor spacing.
 */
#include "platform/chromium/location_bar/page_action_icon_container_view.hpp"

#include <algorithm>

PageActionIconContainerView::PageActionIconContainerView(const PageActionIconParams& params)
    : between_icon_spacing_(params.between_icon_spacing) {
  // The spacing and the controller are already constructed here, so the controller can be given
  // this view.
  controller_.Init(params, this);
}

void PageActionIconContainerView::Layout() {
  int x = 0;
  for (views::View* icon : children()) {
    if (!icon->GetVisible()) continue;
    const gfx::Size size = icon->GetPreferredSize();
    icon->SetBounds(x, (height() - size.height) / 2, size.width, size.height);
    // With spacing 8, an icon 16 wide at x 0 puts the next at 24.
    x += size.width + between_icon_spacing_;
  }
}

gfx::Size PageActionIconContainerView::CalculatePreferredSize() const {
  gfx::Size size;
  for (const views::View* icon : children()) {
    if (!icon->GetVisible()) continue;
    const gfx::Size preferred = icon->GetPreferredSize();
    size.width += (size.width > 0 ? between_icon_spacing_ : 0) + preferred.width;
    // The tallest visible icon sets the height; with none visible the size stays as it was
    // initialised.
    size.height = std::max(size.height, preferred.height);
  }
  return size;
}
