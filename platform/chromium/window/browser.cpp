#include "platform/chromium/window/browser.hpp"

Browser::Browser(const CreateParams& params)
    : type_(params.type),
      can_resize_(params.can_resize),
      can_maximize_(params.can_maximize),
      can_fullscreen_(params.can_fullscreen) {
  if (params.web_app) app_controller_.emplace();
}
