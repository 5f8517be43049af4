#pragma once

#include "platform/chromium/views/layout_manager.hpp"
#include "platform/chromium/views/view_class_properties.hpp"

namespace views {

// Lays the host's children out in a row, left to right. A child takes part
// when it is visible and not ignored by the layout; each takes its margins'
// room beside it. A child without a flex behaviour gets its preferred
// width. The others start at their minimum and then, by ascending order,
// take what is left up to their maximum. Across the row a child fills the
// host's height, or takes its preferred height at the start, centre or end
// when its cross-axis alignment says so.
class FlexLayout : public LayoutManager {
 public:
  FlexLayout& SetCrossAxisAlignment(LayoutAlignment alignment) {
    cross_axis_alignment_ = alignment;
    return *this;
  }

  // LayoutManager:
  void Layout(View* host) override;
  gfx::Size GetPreferredSize(const View* host) const override;

 private:
  LayoutAlignment cross_axis_alignment_ = LayoutAlignment::kStretch;
};

}  // namespace views
