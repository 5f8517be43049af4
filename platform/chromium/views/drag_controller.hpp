#pragma once

namespace views {

class View;

// Decides whether a view lets the user drag something out of it.
class DragController {
 public:
  virtual bool CanStartDragForView(const View* sender) const = 0;

 protected:
  virtual ~DragController() = default;
};

}  // namespace views
