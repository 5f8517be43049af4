#pragma once

#include "platform/chromium/browser_frame_mac.hpp"

namespace login_browser {

// The browser window frame with the login browser's changes: normal and
// installed web-app windows get a title bar, a close button and a full-size
// content view only, and are locked as soon as they exist. Pop-up,
// developer-tools and picture-in-picture windows keep the platform's window
// (a picture-in-picture window of a web app is locked too).
class BrowserFrameMac final : public chromium::BrowserFrameMac {
 public:
  using chromium::BrowserFrameMac::BrowserFrameMac;

  void PopulateCreateWindowParams(const chromium::Widget::InitParams& widget_params,
                                  chromium::NativeWidgetNSWindowParams* params) override;
  std::unique_ptr<chromium::NativeWidgetMacNSWindow> CreateNSWindow(
      const chromium::NativeWidgetNSWindowParams* params) override;
};

}  // namespace login_browser
