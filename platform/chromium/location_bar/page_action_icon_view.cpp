/*
 * Builds a view from its kind: an identifier property only where the kind has one, and a preferred
 * size of 16 by 16.
 */
#include "platform/chromium/location_bar/page_action_icon_view.hpp"

namespace {
constexpr int kIconSize = 16;
}  // namespace

PageActionIconView::PageActionIconView(const PageActionIconKind& kind) : kind_(kind) {
  if (kind.element_id) SetProperty(views::kElementIdentifierKey, kind.element_id);
  SetPreferredSize(gfx::Size{kIconSize, kIconSize});
}
