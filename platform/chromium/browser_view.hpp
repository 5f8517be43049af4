#pragma once

#include "platform/chromium/browser.hpp"
#include "platform/chromium/fullscreen_allowed_pref.hpp"
#include "platform/chromium/widget_delegate.hpp"

namespace chromium {

// The root view of a browser window and its widget's delegate. At
// construction it takes its permissions from the browser (can fullscreen
// also from the "fullscreen.allowed" setting; can minimize always) and
// starts watching the setting, which sets can fullscreen again whenever the
// setting changes while the view lives.
class BrowserView : public WidgetDelegate {
 public:
  BrowserView(Browser& browser, FullscreenAllowedPref& fullscreen_allowed);

  Browser* browser() const { return browser_; }

 private:
  bool FullscreenAllowed() const;

  Browser* browser_;
  FullscreenAllowedPref* fullscreen_allowed_;
  FullscreenAllowedPref::Subscription fullscreen_watch_;
};

}  // namespace chromium
