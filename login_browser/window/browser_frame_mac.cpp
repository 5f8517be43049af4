// The macOS browser frame's two window-creation hooks as the login browser
// has them: normal and installed web-app windows get a title bar, a close
// button and a full-size content view only, and are locked as soon as they
// exist. Pop-up, developer-tools and picture-in-picture windows keep the
// platform's window (a picture-in-picture window of a web app is locked
// too).
#include "platform/chromium/window/browser_frame_mac.hpp"

#include "login_browser/window/lock_browser_window_frame.hpp"
#include "platform/chromium/window/window_factory.hpp"

namespace {

// The browser window class with a title bar, a close button and a
// full-size content view: none of the miniaturizable and resizable bits the
// platform's default windows carry.
void PopulateBrowserWindowParams(bool title_hidden, views::NativeWidgetNSWindowParams* params) {
  params->window_class = views::NativeWidgetMacNSWindowClass::kBrowser;
  params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable |
                       appkit::NSWindowStyleMaskFullSizeContentView;
  params->titlebar_appears_transparent = true;
  params->window_title_hidden = title_hidden;
}

bool IsLockedBrowser(const Browser& browser) { return browser.is_type_normal() || browser.app_controller() != nullptr; }

}  // namespace

void BrowserFrameMac::PopulateCreateWindowParams(const views::Widget::InitParams&,
                                                 views::NativeWidgetNSWindowParams* params) {
  const Browser& browser = *browser_view_->browser();
  const bool web_app = browser.app_controller() != nullptr;
  if (browser.is_type_normal()) {
    PopulateBrowserWindowParams(web_app, params);
  } else if (browser.is_type_picture_in_picture()) {
    params->window_class = views::NativeWidgetMacNSWindowClass::kFrameless;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskResizable |
                         appkit::NSWindowStyleMaskFullSizeContentView;
  } else if (web_app) {
    PopulateBrowserWindowParams(true, params);
  } else {
    params->window_class = views::NativeWidgetMacNSWindowClass::kDefault;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable |
                         appkit::NSWindowStyleMaskMiniaturizable | appkit::NSWindowStyleMaskResizable;
  }
  params->animation_enabled = true;
}

std::unique_ptr<NativeWidgetMacNSWindow> BrowserFrameMac::CreateNSWindow(
    const views::NativeWidgetNSWindowParams* params) {
  std::unique_ptr<NativeWidgetMacNSWindow> window = views::CreateNativeWidgetNSWindow(*params);
  if (IsLockedBrowser(*browser_view_->browser())) LockBrowserWindowFrame(*window, *browser_view_);

  // The touch bar, on every window, locked or not.
  touch_bar_delegate_ = std::make_unique<BrowserWindowTouchBarViewsDelegate>(browser_view_->browser(), window.get());
  window->setWindowTouchBarDelegate(touch_bar_delegate_.get());
  return window;
}
