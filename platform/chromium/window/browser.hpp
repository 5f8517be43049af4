#pragma once

#include "platform/chromium/window/web_app_browser_controller.hpp"

#include <optional>

// One browser: a window's worth of tabs of one kind.
class Browser {
 public:
  enum Type {
    TYPE_NORMAL,
    TYPE_POPUP,
    TYPE_APP,
    TYPE_DEVTOOLS,
    TYPE_APP_POPUP,
    TYPE_PICTURE_IN_PICTURE,
  };

  struct CreateParams {
    Type type = TYPE_NORMAL;
    // Whether the browser carries a web-app controller.
    bool web_app = false;
    // What the browser's window may do, as its view first takes it.
    bool can_resize = true;
    bool can_maximize = true;
    bool can_fullscreen = true;
  };

  explicit Browser(const CreateParams& params);

  Type type() const { return type_; }
  bool is_type_normal() const { return type_ == TYPE_NORMAL; }
  bool is_type_picture_in_picture() const { return type_ == TYPE_PICTURE_IN_PICTURE; }

  // The web-app controller, or null when the browser has none.
  const web_app::WebAppBrowserController* app_controller() const {
    return app_controller_ ? &*app_controller_ : nullptr;
  }

  bool can_resize() const { return can_resize_; }
  bool can_maximize() const { return can_maximize_; }
  bool can_fullscreen() const { return can_fullscreen_; }

 private:
  Type type_;
  std::optional<web_app::WebAppBrowserController> app_controller_;
  bool can_resize_;
  bool can_maximize_;
  bool can_fullscreen_;
};
