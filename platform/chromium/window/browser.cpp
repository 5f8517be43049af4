/*
 * Copies a browser's settings from its creation parameters and answers which window features it
 * has. Without `web_app` no controller is made, and the two web-app tab strip parameters have no
 * effect.
 */
#include "platform/chromium/window/browser.hpp"

Browser::Browser(const CreateParams& params)
    : type_(params.type),
      can_resize_(params.can_resize),
      can_maximize_(params.can_maximize),
      can_fullscreen_(params.can_fullscreen),
      profile_(params.profile) {
  if (params.web_app) app_controller_.emplace(params.web_app_has_tab_strip, params.web_app_hides_new_tab_button);
}

bool Browser::SupportsWindowFeature(WindowFeature feature) const {
  switch (feature) {
    case FEATURE_TABSTRIP:
      return is_type_normal() || (app_controller_ && app_controller_->has_tab_strip());
  }
  return false;
}
