/*
 * Pairs a browser with its window for the touch bar; both pointers are borrowed, set once at
 * construction and not freed here.
 */
#pragma once

class Browser;
class NativeWidgetMacNSWindow;

// Supplies a browser window's touch bar.
class BrowserWindowTouchBarViewsDelegate {
 public:
  // `initWithBrowser:window:`.
  BrowserWindowTouchBarViewsDelegate(Browser* browser, NativeWidgetMacNSWindow* window)
      : browser_(browser), window_(window) {}

  Browser* browser() const { return browser_; }
  NativeWidgetMacNSWindow* window() const { return window_; }

 private:
  Browser* browser_;
  NativeWidgetMacNSWindow* window_;
};
