/*
 * Hands out the room in a rectangle to one edge's decorations in turn, shrinking the caller's
 * rectangle so that what remains is free for the next user.
 */
#include "platform/chromium/location_bar/location_bar_layout.hpp"

#include "platform/chromium/views/view.hpp"

#include <algorithm>

void LocationBarLayout::AddDecoration(views::View* view, bool auto_collapse) {
  decorations_.push_back({view, auto_collapse});
}

void LocationBarLayout::LayoutPass(gfx::Rect* bounds) {
  for (const Decoration& decoration : decorations_) {
    const gfx::Size size = decoration.view->GetPreferredSize();
    // Nothing to show: no room taken, no padding.
    if (size.width == 0) continue;
    if (decoration.auto_collapse && size.width > bounds->width) {
      decoration.view->SetVisible(false);
      continue;
    }
    // Without auto_collapse, a decoration that is too wide is squeezed into the room left and
    // still shown.
    const int width = std::min(size.width, bounds->width);
    const int height = std::min(size.height, bounds->height);
    const int y = bounds->y + (bounds->height - height) / 2;
    // Capped so the width never drops below zero: with 18 left, a 16 wide view and padding 4 take
    // 18, not 20.
    const int taken = std::min(bounds->width, width + item_padding_);
    if (position_ == Position::kLeftEdge) {
      decoration.view->SetBounds(bounds->x, y, width, height);
      bounds->x += taken;
    } else {
      // Here x stays put; the smaller width alone moves the right edge inward.
      decoration.view->SetBounds(bounds->right() - width, y, width, height);
    }
    bounds->width -= taken;
    decoration.view->SetVisible(true);
  }
}
