#pragma once

namespace views {

// The least a flexible layout may give a view.
enum class MinimumFlexSizeRule {
  kPreferred,    // never less than its preferred size
  kScaleToZero,  // anything down to nothing
};

// The most a flexible layout may give a view.
enum class MaximumFlexSizeRule {
  kPreferred,  // never more than its preferred size
  kUnbounded,  // all the space that is left
};

// How a view takes part in a flexible layout: the views of the lowest order
// get the free space first, each up to its maximum.
struct FlexSpecification {
  MinimumFlexSizeRule minimum = MinimumFlexSizeRule::kPreferred;
  MaximumFlexSizeRule maximum = MaximumFlexSizeRule::kPreferred;
  int order = 1;

  friend bool operator==(const FlexSpecification&, const FlexSpecification&) = default;
};

}  // namespace views
