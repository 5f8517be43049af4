#pragma once

namespace gfx {

// A rectangle in its parent's coordinates; x grows to the right.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const { return x + width; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Whether the two share any point; empty rectangles share none.
  constexpr bool Intersects(const Rect& other) const {
    return !IsEmpty() && !other.IsEmpty() && x < other.right() && other.x < right() && y < other.y + other.height &&
           other.y < y + height;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gfx
