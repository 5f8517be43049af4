/*
 * Carries a delegate's permissions and the widget's size limits over to the native window. Widget
 * and delegate point at each other, and whichever is destroyed first clears the other's pointer.
 * The size setters only store, so new limits reach the window at the next SetNativeWindow or
 * OnSizeConstraintsChanged.
 */
#include "platform/chromium/window/widget.hpp"

#include "platform/chromium/window/widget_delegate.hpp"

#include <algorithm>

namespace views {
namespace {

// One side of zero or less is enough: 0 by 300 is empty.
bool IsEmpty(appkit::NSSize size) { return !(size.width > 0) || !(size.height > 0); }

}  // namespace

Widget::Widget(WidgetDelegate& delegate) : delegate_(&delegate) { delegate.widget_ = this; }

Widget::~Widget() {
  if (delegate_ != nullptr) delegate_->widget_ = nullptr;
}

void Widget::SetNativeWindow(appkit::NSWindow* window) {
  window_ = window;
  ApplySizeConstraints();
}

void Widget::OnSizeConstraintsChanged() {
  // Comes first so that observers find the window already updated.
  ApplySizeConstraints();
  // An observer may stop observing while it is told.
  const std::vector<WidgetObserver*> observers = observers_;
  for (WidgetObserver* observer : observers) {
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
      observer->OnWidgetSizeConstraintsChanged(this);
    }
  }
}

void Widget::AddObserver(WidgetObserver* observer) { observers_.push_back(observer); }

void Widget::RemoveObserver(WidgetObserver* observer) { std::erase(observers_, observer); }

void Widget::ApplySizeConstraints() {
  if (window_ == nullptr || delegate_ == nullptr) return;
  window_->setContentMinSize(minimum_size_);
  window_->setContentMaxSize(maximum_size_);

  const bool can_resize = delegate_->CanResize();
  // With resizing allowed, a minimum and maximum of 400 by 300 both fix the size and drop the bit;
  // two zero sizes are equal too, but the empty minimum keeps the window resizable.
  const bool resizable = can_resize && (IsEmpty(minimum_size_) || minimum_size_ != maximum_size_);
  const bool zoomable = can_resize && delegate_->CanMaximize();

  const appkit::NSWindowStyleMask style = window_->styleMask();
  window_->setStyleMask(resizable ? style | appkit::NSWindowStyleMaskResizable
                                  : style & ~appkit::NSWindowStyleMaskResizable);
  if (appkit::NSButton* zoom = window_->standardWindowButton(appkit::NSWindowZoomButton)) zoom->setEnabled(zoomable);
  if (window_->respondsToSelector(appkit::WindowSelector::setCollectionBehavior)) {
    const appkit::NSWindowCollectionBehavior behavior = window_->collectionBehavior();
    window_->setCollectionBehavior(zoomable ? behavior | appkit::NSWindowCollectionBehaviorFullScreenPrimary
                                            : behavior & ~appkit::NSWindowCollectionBehaviorFullScreenPrimary);
  }
}

}  // namespace views
