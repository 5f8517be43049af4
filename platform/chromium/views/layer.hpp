#pragma once

namespace ui {

// The compositor layer a view paints into once it is asked to paint to its
// own layer. A new layer fills its bounds opaquely.
class Layer {
 public:
  void SetFillsBoundsOpaquely(bool fills_bounds_opaquely) { fills_bounds_opaquely_ = fills_bounds_opaquely; }
  bool fills_bounds_opaquely() const { return fills_bounds_opaquely_; }

 private:
  bool fills_bounds_opaquely_ = true;
};

}  // namespace ui
