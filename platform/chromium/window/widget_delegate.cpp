/*
 * Stores window permissions and has the widget apply them again when one changes; with no widget
 * yet, values are just kept for later.
 */
#include "platform/chromium/window/widget_delegate.hpp"

#include "platform/chromium/window/widget.hpp"

namespace views {

WidgetDelegate::~WidgetDelegate() {
  if (widget_ != nullptr) widget_->delegate_ = nullptr;
}

void WidgetDelegate::Store(bool& permission, bool value) {
  const bool old = permission;
  // Written before the notification, because the widget reads the permissions back while handling
  // it.
  permission = value;
  if (widget_ != nullptr && old != value) widget_->OnSizeConstraintsChanged();
}

void WidgetDelegate::SetCanResize(bool can_resize) { Store(can_resize_, can_resize); }
void WidgetDelegate::SetCanMaximize(bool can_maximize) { Store(can_maximize_, can_maximize); }
void WidgetDelegate::SetCanFullscreen(bool can_fullscreen) { Store(can_fullscreen_, can_fullscreen); }
void WidgetDelegate::SetCanMinimize(bool can_minimize) { Store(can_minimize_, can_minimize); }

}  // namespace views
