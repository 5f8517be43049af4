#pragma once

#include "platform/appkit/window.hpp"

namespace views {

// Which window class the factory makes.
enum class NativeWidgetMacNSWindowClass : int {
  kDefault = 0,    // NativeWidgetMacNSWindow
  kBrowser = 1,    // BrowserNativeWidgetWindow
  kFrameless = 2,  // NativeWidgetMacFramelessNSWindow
  kOverlay = 3,    // NativeWidgetMacOverlayNSWindow
};

// How the window of a new widget is to be made: filled by the native
// widget's window-parameters hook, read by the window factory.
struct NativeWidgetNSWindowParams {
  NativeWidgetMacNSWindowClass window_class = NativeWidgetMacNSWindowClass::kDefault;
  appkit::NSWindowStyleMask style_mask = appkit::NSWindowStyleMaskBorderless;
  // The factory sends `setTitlebarAppearsTransparent:` YES when set.
  bool titlebar_appears_transparent = false;
  // The factory sends `setTitleVisibility:` with NSWindowTitleHidden when set.
  bool window_title_hidden = false;
  // The factory sends `setAnimationBehavior:` with the document-window
  // animation when set.
  bool animation_enabled = false;

  friend bool operator==(const NativeWidgetNSWindowParams&, const NativeWidgetNSWindowParams&) = default;
};

}  // namespace views
