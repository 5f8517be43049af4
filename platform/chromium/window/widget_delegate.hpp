#pragma once

namespace views {

class Widget;

// What a widget's window may do, kept by the object that delegates for the
// widget. Changing a permission while the widget exists sends the widget's
// size-constraints-changed notification, by which the window's limits are
// applied again.
class WidgetDelegate {
 public:
  WidgetDelegate() = default;
  virtual ~WidgetDelegate();
  WidgetDelegate(const WidgetDelegate&) = delete;
  WidgetDelegate& operator=(const WidgetDelegate&) = delete;

  bool CanResize() const { return can_resize_; }
  bool CanMaximize() const { return can_maximize_; }
  bool CanFullscreen() const { return can_fullscreen_; }
  bool CanMinimize() const { return can_minimize_; }

  // Each stores the value and, if the widget exists and the value changed,
  // notifies the widget.
  void SetCanResize(bool can_resize);
  void SetCanMaximize(bool can_maximize);
  void SetCanFullscreen(bool can_fullscreen);
  void SetCanMinimize(bool can_minimize);

  // The widget this object delegates for, or null before it exists.
  Widget* GetWidget() const { return widget_; }

 private:
  friend class Widget;
  void Store(bool& permission, bool value);

  Widget* widget_ = nullptr;
  bool can_resize_ = false;
  bool can_maximize_ = false;
  bool can_fullscreen_ = false;
  bool can_minimize_ = false;
};

}  // namespace views
