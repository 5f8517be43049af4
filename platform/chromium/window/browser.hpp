#pragma once

#include "platform/chromium/window/command_updater.hpp"
#include "platform/chromium/window/web_app_browser_controller.hpp"

#include <optional>

class Profile;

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
    // The profile the browser's tabs belong to; outlives the browser.
    Profile* profile = nullptr;
    // For a web app: whether its window has a tab strip, and whether that
    // tab strip does without a new-tab button.
    bool web_app_has_tab_strip = false;
    bool web_app_hides_new_tab_button = false;
  };

  // What a browser's window may have.
  enum WindowFeature {
    FEATURE_TABSTRIP = 1 << 1,
  };

  explicit Browser(const CreateParams& params);

  Type type() const { return type_; }
  bool is_type_normal() const { return type_ == TYPE_NORMAL; }
  bool is_type_picture_in_picture() const { return type_ == TYPE_PICTURE_IN_PICTURE; }
  Profile* profile() const { return profile_; }
  // A normal browser has a tab strip, and so does a web app whose window
  // has one.
  bool SupportsWindowFeature(WindowFeature feature) const;
  // The browser's commands and their enabled state.
  CommandUpdater* command_controller() { return &command_controller_; }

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
  Profile* profile_;
  CommandUpdater command_controller_;
};
