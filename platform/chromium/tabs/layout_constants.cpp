/*
 * Looks up view sizes by the touch mode at the time of the call, so a stored result can go stale.
 */
#include "platform/chromium/tabs/layout_constants.hpp"

#include "platform/chromium/views/touch_ui_controller.hpp"

int GetLayoutConstant(LayoutConstant constant) {
  const bool touch_ui = ui::TouchUiController::Get()->touch_ui();
  switch (constant) {
    case TAB_HEIGHT:
      return touch_ui ? 41 : 34;
    case TAB_STRIP_PADDING:
      return 6;
  }
  return 0;
}
