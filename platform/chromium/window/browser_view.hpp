#pragma once

#include "platform/chromium/window/browser.hpp"
#include "platform/chromium/window/fullscreen_allowed_pref.hpp"
#include "platform/chromium/window/widget_delegate.hpp"

// The root view of a browser window and its widget's delegate. At
// construction it takes its permissions from the browser (can fullscreen
// also from the "fullscreen.allowed" setting; can minimize always) and
// starts watching the setting, which sets can fullscreen again whenever the
// setting changes while the view lives. This is a UI thread class.
class BrowserView : public views::WidgetDelegate {
 public:
  BrowserView(Browser& browser, FullscreenAllowedPref& fullscreen_allowed);

  Browser* browser() const { return browser_; }

 private:
  bool FullscreenAllowed() const;

  Browser* browser_;
  FullscreenAllowedPref* fullscreen_allowed_;
  FullscreenAllowedPref::Subscription fullscreen_watch_;
};
