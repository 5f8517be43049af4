#pragma once

#include "platform/chromium/views/rect.hpp"

#include <vector>

namespace views {
class View;
}

// One edge's decorations of the location bar: the views that stand between
// the bar's edge and its text field, in the order they are added, from the
// edge inward. A decoration that is placed is shown.
class LocationBarLayout {
 public:
  enum class Position { kLeftEdge, kRightEdge };

  LocationBarLayout(Position position, int item_padding) : position_(position), item_padding_(item_padding) {}

  // With `auto_collapse`, the decoration is hidden instead when it does not
  // fit.
  void AddDecoration(views::View* view, bool auto_collapse = false);

  // Places each decoration at its preferred width, vertically centred in
  // `bounds`, shows it, and takes its room and the padding after it off
  // `bounds` at this layout's edge. A decoration that wants no width is
  // left as it is and takes no room.
  void LayoutPass(gfx::Rect* bounds);

 private:
  struct Decoration {
    views::View* view;
    bool auto_collapse;
  };

  Position position_;
  int item_padding_;
  std::vector<Decoration> decorations_;
};
