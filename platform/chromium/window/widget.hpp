#pragma once

#include "platform/appkit/geometry.hpp"
#include "platform/appkit/window.hpp"
#include "platform/chromium/window/widget_observer.hpp"

#include <vector>

namespace views {

class WidgetDelegate;

// A top-level widget: the toolkit's side of one window. Its delegate keeps
// the window's permissions; the widget applies them, with its minimum and
// maximum size, to the window its native widget made.
class Widget {
 public:
  struct InitParams {
    // Where the window goes once it exists.
    appkit::NSRect bounds = appkit::NSMakeRect(0, 0, 800, 600);
  };

  explicit Widget(WidgetDelegate& delegate);
  ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  WidgetDelegate* widget_delegate() const { return delegate_; }

  // Takes the window the native widget made and applies the size
  // constraints to it; null lets go of it.
  void SetNativeWindow(appkit::NSWindow* window);
  appkit::NSWindow* GetNativeWindow() const { return window_; }

  // The smallest and largest size the widget's content accepts; empty when
  // it sets none.
  void SetMinimumSize(appkit::NSSize size) { minimum_size_ = size; }
  void SetMaximumSize(appkit::NSSize size) { maximum_size_ = size; }
  appkit::NSSize GetMinimumSize() const { return minimum_size_; }
  appkit::NSSize GetMaximumSize() const { return maximum_size_; }

  // The delegate's permissions or the size limits changed: applies all of
  // them to the window again (content limits, resizable bit, zoom button,
  // full-screen behaviour), then tells the observers.
  void OnSizeConstraintsChanged();

  void AddObserver(WidgetObserver* observer);
  void RemoveObserver(WidgetObserver* observer);

 private:
  friend class WidgetDelegate;

  // The window's content limits become the widget's minimum and maximum
  // size. It gets the resizable style bit only if the delegate can resize
  // and the minimum size is empty or differs from the maximum; the zoom
  // button is enabled and full-screen-primary set only if it can both
  // resize and maximize.
  void ApplySizeConstraints();

  WidgetDelegate* delegate_;
  appkit::NSWindow* window_ = nullptr;
  appkit::NSSize minimum_size_{};
  appkit::NSSize maximum_size_{};
  std::vector<WidgetObserver*> observers_;
};

}  // namespace views
