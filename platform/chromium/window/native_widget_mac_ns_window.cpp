/*
 * Builds the widget window kinds, which differ here only in the class name they hand down. Every
 * public constructor ends in the protected one, which passes that name, the rectangle, style,
 * backing and defer flag on to appkit::NSWindow. The touch-bar delegate is the only state added to
 * the base window.
 */
#include "platform/chromium/window/native_widget_mac_ns_window.hpp"

NativeWidgetMacNSWindow::NativeWidgetMacNSWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                                                 appkit::NSBackingStoreType backing, bool defer)
    : NativeWidgetMacNSWindow("NativeWidgetMacNSWindow", contentRect, styleMask, backing, defer) {}

// The one route to the base class, so a new kind built on it also gets all optional setters and a
// message log of its own.
NativeWidgetMacNSWindow::NativeWidgetMacNSWindow(std::string className, appkit::NSRect contentRect,
                                                 appkit::NSWindowStyleMask styleMask,
                                                 appkit::NSBackingStoreType backing, bool defer)
    : appkit::NSWindow(std::move(className), contentRect, styleMask, backing, defer,
                       appkit::OptionalWindowSetters::all(), std::make_shared<appkit::MessageLog>()) {}

void NativeWidgetMacNSWindow::setWindowTouchBarDelegate(BrowserWindowTouchBarViewsDelegate* delegate) {
  // Recorded before the pointer is stored; a null delegate is recorded as nil and clears the
  // earlier one.
  record("setWindowTouchBarDelegate:", delegate != nullptr ? "BrowserWindowTouchBarViewsDelegate" : "nil");
  touch_bar_delegate_ = delegate;
}

// The name has to be passed here, since the public base constructor would hand down
// NativeWidgetMacNSWindow instead.
BrowserNativeWidgetWindow::BrowserNativeWidgetWindow(appkit::NSRect contentRect, appkit::NSWindowStyleMask styleMask,
                                                     appkit::NSBackingStoreType backing, bool defer)
    : NativeWidgetMacNSWindow("BrowserNativeWidgetWindow", contentRect, styleMask, backing, defer) {}

NativeWidgetMacFramelessNSWindow::NativeWidgetMacFramelessNSWindow(appkit::NSRect contentRect,
                                                                   appkit::NSWindowStyleMask styleMask,
                                                                   appkit::NSBackingStoreType backing, bool defer)
    : NativeWidgetMacNSWindow("NativeWidgetMacFramelessNSWindow", contentRect, styleMask, backing, defer) {}

NativeWidgetMacOverlayNSWindow::NativeWidgetMacOverlayNSWindow(appkit::NSRect contentRect,
                                                               appkit::NSWindowStyleMask styleMask,
                                                               appkit::NSBackingStoreType backing, bool defer)
    : NativeWidgetMacNSWindow("NativeWidgetMacOverlayNSWindow", contentRect, styleMask, backing, defer) {}
