#pragma once

namespace web_app {

// The controller a browser carries when it shows an installed web app: it
// says whether the app's window has a tab strip and whether that tab strip
// does without a new-tab button.
class WebAppBrowserController {
 public:
  WebAppBrowserController() = default;
  WebAppBrowserController(bool has_tab_strip, bool hides_new_tab_button)
      : has_tab_strip_(has_tab_strip), hides_new_tab_button_(hides_new_tab_button) {}

  bool has_tab_strip() const { return has_tab_strip_; }
  bool ShouldHideNewTabButton() const { return hides_new_tab_button_; }

 private:
  bool has_tab_strip_ = false;
  bool hides_new_tab_button_ = false;
};

}  // namespace web_app
