#pragma once

namespace views {

class Widget;

// Told when a widget's size constraints change.
class WidgetObserver {
 public:
  virtual ~WidgetObserver() = default;
  virtual void OnWidgetSizeConstraintsChanged(Widget* widget) = 0;
};

}  // namespace views
