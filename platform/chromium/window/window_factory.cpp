/*
 * Turns window parameters into a configured widget window owned by the caller. The class is chosen
 * first, then the messages are sent to the finished object through its base type. A flag left
 * false sends nothing, so the window keeps whatever it started with.
 */
#include "platform/chromium/window/window_factory.hpp"

namespace views {
namespace {

std::unique_ptr<NativeWidgetMacNSWindow> MakeWindow(NativeWidgetMacNSWindowClass window_class,
                                                    appkit::NSWindowStyleMask style_mask) {
  const appkit::NSRect rect = kPlaceholderContentRect;
  constexpr appkit::NSBackingStoreType kBacking = appkit::NSBackingStoreBuffered;
  switch (window_class) {
    case NativeWidgetMacNSWindowClass::kBrowser:
      return std::make_unique<BrowserNativeWidgetWindow>(rect, style_mask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kFrameless:
      return std::make_unique<NativeWidgetMacFramelessNSWindow>(rect, style_mask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kOverlay:
      return std::make_unique<NativeWidgetMacOverlayNSWindow>(rect, style_mask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kDefault:
      break;
  }
  // Reached for kDefault and for a value outside the four enumerators, so the result is not null.
  return std::make_unique<NativeWidgetMacNSWindow>(rect, style_mask, kBacking, false);
}

}  // namespace

std::unique_ptr<NativeWidgetMacNSWindow> CreateNativeWidgetNSWindow(const NativeWidgetNSWindowParams& params) {
  std::unique_ptr<NativeWidgetMacNSWindow> window = MakeWindow(params.window_class, params.style_mask);
  // AppKit would otherwise release the window on close while the unique_ptr still owns it.
  window->setReleasedWhenClosed(false);
  if (params.titlebar_appears_transparent) window->setTitlebarAppearsTransparent(true);
  if (params.window_title_hidden) window->setTitleVisibility(appkit::NSWindowTitleHidden);
  if (params.animation_enabled) window->setAnimationBehavior(appkit::NSWindowAnimationBehaviorDocumentWindow);
  return window;
}

}  // namespace views
