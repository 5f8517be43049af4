/*
 * Carries four edge distances as a value that starts at zero on every edge. The constructor taking
 * four numbers is private, so callers go through TLBR, which fixes their order as top, left,
 * bottom, right.
 */
#pragma once

namespace gfx {

// Space kept free inside or around a view, per edge.
class Insets {
 public:
  constexpr Insets() = default;

  static constexpr Insets TLBR(int top, int left, int bottom, int right) { return Insets(top, left, bottom, right); }

  constexpr int top() const { return top_; }
  constexpr int left() const { return left_; }
  constexpr int bottom() const { return bottom_; }
  constexpr int right() const { return right_; }
  constexpr int width() const { return left_ + right_; }

  friend bool operator==(const Insets&, const Insets&) = default;

 private:
  constexpr Insets(int top, int left, int bottom, int right) : top_(top), left_(left), bottom_(bottom), right_(right) {}

  int top_ = 0;
  int left_ = 0;
  int bottom_ = 0;
  int right_ = 0;
};

}  // namespace gfx
