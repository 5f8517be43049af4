#pragma once

#include "platform/appkit/window.hpp"

#include <memory>
#include <string>

class BrowserWindowTouchBarViewsDelegate;

// The window class of the toolkit's widgets, and its kinds. Every kind
// responds to all of the window's optional setters.
class NativeWidgetMacNSWindow : public appkit::NSWindow {
 public:
  NativeWidgetMacNSWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                          appkit::NSBackingStoreType backing, bool defer);

  // The window does not own its touch-bar delegate.
  void setWindowTouchBarDelegate(BrowserWindowTouchBarViewsDelegate* delegate);
  BrowserWindowTouchBarViewsDelegate* windowTouchBarDelegate() const { return touch_bar_delegate_; }

 protected:
  NativeWidgetMacNSWindow(std::string className, appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                          appkit::NSBackingStoreType backing, bool defer);

 private:
  BrowserWindowTouchBarViewsDelegate* touch_bar_delegate_ = nullptr;
};

// The window of browser windows.
class BrowserNativeWidgetWindow : public NativeWidgetMacNSWindow {
 public:
  BrowserNativeWidgetWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                            appkit::NSBackingStoreType backing, bool defer);
};

// A window that draws no frame of its own.
class NativeWidgetMacFramelessNSWindow : public NativeWidgetMacNSWindow {
 public:
  NativeWidgetMacFramelessNSWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                                   appkit::NSBackingStoreType backing, bool defer);
};

// A window laid over another one.
class NativeWidgetMacOverlayNSWindow : public NativeWidgetMacNSWindow {
 public:
  NativeWidgetMacOverlayNSWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                                 appkit::NSBackingStoreType backing, bool defer);
};
