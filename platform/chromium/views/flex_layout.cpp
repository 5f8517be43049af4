/*
 * Places a host's children side by side and works out the size the row would like. Layout makes
 * three passes: it gathers a slot with a starting and a largest width for each child that takes
 * part, shares the free width among the flexible slots, then walks the slots again to set bounds.
 * Nothing is kept between calls, so properties and preferred sizes are read anew each time.
 */
#include "platform/chromium/views/flex_layout.hpp"

#include "platform/chromium/views/view.hpp"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace views {
namespace {

bool TakesPart(const View* child) { return child->GetVisible() && !child->GetProperty(kViewIgnoredByLayoutKey); }

gfx::Insets MarginsOf(const View* child) {
  const gfx::Insets* margins = child->GetProperty(kMarginsKey);
  return margins ? *margins : gfx::Insets();
}

}  // namespace

void FlexLayout::Layout(View* host) {
  struct Slot {
    View* view;
    int width;
    int maximum;
  };
  std::vector<Slot> slots;
  int used = 0;
  for (View* child : host->children()) {
    if (!TakesPart(child)) continue;
    const int preferred = child->GetPreferredSize().width;
    const FlexSpecification* flex = child->GetProperty(kFlexBehaviorKey);
    Slot slot{child, preferred, preferred};
    if (flex != nullptr) {
      // Only the margins of such a child count in `used`; its preferred width is not reserved and
      // has to come out of the free space.
      if (flex->minimum == MinimumFlexSizeRule::kScaleToZero) slot.width = 0;
      if (flex->maximum == MaximumFlexSizeRule::kUnbounded) slot.maximum = INT_MAX;
    }
    used += slot.width + MarginsOf(child).width();
    slots.push_back(slot);
  }

  // Free space goes to the flexible children, lowest order first.
  int free_space = host->width() - used;
  // The map iterates its keys in ascending order, and `slots` must not grow from here on, or these
  // pointers would dangle. Within one order the earlier child is filled first: in a host 300 wide
  // with a fixed child of 100 and two unbounded children starting at 0, the first takes 200 and
  // the second stays at 0.
  std::map<int, std::vector<Slot*>> by_order;
  for (Slot& slot : slots) {
    if (const FlexSpecification* flex = slot.view->GetProperty(kFlexBehaviorKey))
      by_order[flex->order].push_back(&slot);
  }
  for (auto& [order, group] : by_order) {
    for (Slot* slot : group) {
      // When the starting widths already fill or exceed the host, free space is zero or negative
      // and every slot keeps its starting width.
      if (free_space <= 0) break;
      const int grow = std::min(free_space, slot->maximum - slot->width);
      slot->width += grow;
      free_space -= grow;
    }
  }

  int x = 0;
  for (const Slot& slot : slots) {
    const gfx::Insets margins = MarginsOf(slot.view);
    const LayoutAlignment* own = slot.view->GetProperty(kCrossAxisAlignmentKey);
    const LayoutAlignment alignment = own ? *own : cross_axis_alignment_;
    int y = margins.top();
    int height = host->height() - margins.top() - margins.bottom();
    if (alignment != LayoutAlignment::kStretch) {
      const int preferred = std::min(height, slot.view->GetPreferredSize().height);
      // A child preferring 16 in a host 40 high without margins lands at y = (40 - 16) / 2 = 12.
      if (alignment == LayoutAlignment::kCenter) y += (height - preferred) / 2;
      if (alignment == LayoutAlignment::kEnd) y += height - preferred;
      height = preferred;
    }
    x += margins.left();
    slot.view->SetBounds(x, y, slot.width, height);
    x += slot.width + margins.right();
  }
}

// Flexible children count with their full preferred width here, even those that Layout may shrink
// to zero.
gfx::Size FlexLayout::GetPreferredSize(const View* host) const {
  gfx::Size size;
  for (const View* child : host->children()) {
    if (!TakesPart(child)) continue;
    const gfx::Size preferred = child->GetPreferredSize();
    const gfx::Insets margins = MarginsOf(child);
    size.width += preferred.width + margins.width();
    size.height = std::max(size.height, preferred.height + margins.top() + margins.bottom());
  }
  return size;
}

}  // namespace views
