/*
 * Creates widget windows for the chromium namespace in two steps: makeWindow picks the concrete
 * class, and CreateNativeWidgetNSWindow sets it up. Each window starts on the placeholder
 * rectangle, so it has to be given real bounds afterwards. Ownership passes to the caller.
 */
#include "platform/chromium/window_factory.hpp"

namespace chromium {
namespace {

std::unique_ptr<NativeWidgetMacNSWindow> makeWindow(NativeWidgetMacNSWindowClass windowClass,
                                                    appkit::NSWindowStyleMask styleMask) {
  const appkit::NSRect rect = kPlaceholderContentRect;
  constexpr appkit::NSBackingStoreType kBacking = appkit::NSBackingStoreBuffered;
  switch (windowClass) {
    case NativeWidgetMacNSWindowClass::kBrowser:
      return std::make_unique<BrowserNativeWidgetWindow>(rect, styleMask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kFrameless:
      return std::make_unique<NativeWidgetMacFramelessNSWindow>(rect, styleMask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kOverlay:
      return std::make_unique<NativeWidgetMacOverlayNSWindow>(rect, styleMask, kBacking, false);
    case NativeWidgetMacNSWindowClass::kDefault:
      // Leaves the switch for the plain window below, as does a number no case matches, such as 4.
      break;
  }
  return std::make_unique<NativeWidgetMacNSWindow>(rect, styleMask, kBacking, false);
}

}  // namespace

std::unique_ptr<NativeWidgetMacNSWindow> CreateNativeWidgetNSWindow(const NativeWidgetNSWindowParams& params) {
  std::unique_ptr<NativeWidgetMacNSWindow> window = makeWindow(params.window_class, params.style_mask);
  // Closing must not free the window, because the returned unique_ptr does that.
  window->setReleasedWhenClosed(false);
  if (params.titlebar_appears_transparent) window->setTitlebarAppearsTransparent(true);
  if (params.window_title_hidden) window->setTitleVisibility(appkit::NSWindowTitleHidden);
  if (params.animation_enabled) window->setAnimationBehavior(appkit::NSWindowAnimationBehaviorDocumentWindow);
  return window;
}

}  // namespace chromium
