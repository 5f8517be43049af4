/*
 * Keeps one touch flag for the process and notifies the registered callbacks when it flips. The
 * scoper goes through the same setter on both ends, so nested scopers must end in reverse order to
 * restore the first mode.
 */
#include "platform/chromium/views/touch_ui_controller.hpp"

#include <utility>

namespace ui {

TouchUiController::TouchUiScoperForTesting::TouchUiScoperForTesting(bool enabled)
    : old_value_(TouchUiController::Get()->touch_ui()) {
  TouchUiController::Get()->SetTouchUi(enabled);
}

TouchUiController::TouchUiScoperForTesting::~TouchUiScoperForTesting() {
  TouchUiController::Get()->SetTouchUi(old_value_);
}

TouchUiController* TouchUiController::Get() {
  static TouchUiController controller;
  return &controller;
}

base::CallbackListSubscription TouchUiController::RegisterCallback(std::function<void()> callback) {
  return callbacks_.Add(std::move(callback));
}

void TouchUiController::SetTouchUi(bool touch_ui) {
  if (touch_ui_ == touch_ui) return;
  // Stored before notifying, so a callback that reads touch_ui() sees the new mode.
  touch_ui_ = touch_ui;
  callbacks_.Notify();
}

}  // namespace ui
