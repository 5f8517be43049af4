/*
 * Shapes the native browser window in two stages: the parameters are chosen by browser type, then
 * the window is created from them and, for some browsers, locked. Both stages read the browser
 * from the view, but they group browser types differently, so a change to one needs a look at the
 * other.
 */
#include "login_browser/browser_frame_mac.hpp"

#include "login_browser/lock_browser_window_frame.hpp"
#include "platform/chromium/window_factory.hpp"

namespace login_browser {
namespace {

void populateBrowserWindowParams(bool title_hidden, chromium::NativeWidgetNSWindowParams* params) {
  params->window_class = chromium::NativeWidgetMacNSWindowClass::kBrowser;
  // Neither the miniaturizable nor the resizable bit is set.
  params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable |
                       appkit::NSWindowStyleMaskFullSizeContentView;
  params->titlebar_appears_transparent = true;
  params->window_title_hidden = title_hidden;
}

bool isLockedBrowser(const chromium::Browser& browser) {
  return browser.is_type_normal() || browser.app_controller() != nullptr;
}

}  // namespace

void BrowserFrameMac::PopulateCreateWindowParams(const chromium::Widget::InitParams& widget_params,
                                                 chromium::NativeWidgetNSWindowParams* params) {
  const chromium::Browser& browser = *browser_view().browser();
  const bool web_app = browser.app_controller() != nullptr;
  // The order decides mixed cases: a normal browser with an app controller takes this branch with
  // its title hidden, and a picture-in-picture one keeps the platform's parameters.
  if (browser.is_type_normal()) {
    populateBrowserWindowParams(web_app, params);
  } else if (browser.is_type_picture_in_picture()) {
    chromium::BrowserFrameMac::PopulateCreateWindowParams(widget_params, params);
  } else if (web_app) {
    populateBrowserWindowParams(true, params);
  } else {
    chromium::BrowserFrameMac::PopulateCreateWindowParams(widget_params, params);
  }
  // Set after the branches, so it also overrides whatever the platform's version chose.
  params->animation_enabled = true;
}

std::unique_ptr<chromium::NativeWidgetMacNSWindow> BrowserFrameMac::CreateNSWindow(
    const chromium::NativeWidgetNSWindowParams* params) {
  std::unique_ptr<chromium::NativeWidgetMacNSWindow> window = chromium::CreateNativeWidgetNSWindow(*params);
  if (isLockedBrowser(*browser_view().browser())) LockBrowserWindowFrame(*window, browser_view());
  SetUpTouchBar(*window);
  return window;
}

}  // namespace login_browser
