#pragma once

#include "platform/chromium/base/callback_list.hpp"

#include <functional>

namespace ui {

// Whether the interface is laid out for touch, for the whole process, and
// the callbacks told when that changes. This is a UI thread class.
class TouchUiController {
 public:
  // Sets touch mode for as long as it lives, then puts back the mode it
  // found, telling the callbacks each time the mode changes.
  class TouchUiScoperForTesting {
   public:
    explicit TouchUiScoperForTesting(bool enabled);
    ~TouchUiScoperForTesting();
    TouchUiScoperForTesting(const TouchUiScoperForTesting&) = delete;
    TouchUiScoperForTesting& operator=(const TouchUiScoperForTesting&) = delete;

   private:
    bool old_value_;
  };

  static TouchUiController* Get();

  bool touch_ui() const { return touch_ui_; }

  [[nodiscard]] base::CallbackListSubscription RegisterCallback(std::function<void()> callback);

 private:
  void SetTouchUi(bool touch_ui);

  bool touch_ui_ = false;
  base::RepeatingCallbackList<void()> callbacks_;
};

}  // namespace ui
