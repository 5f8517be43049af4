/*
 * Builds a browser window's native window and ties it to its widget. InitNativeWidget drives the
 * steps: the two virtual hooks fill the parameters and create the window, which is then stored,
 * handed to the widget and given its frame. `window_` owns the window, and the widget gets only a
 * raw pointer.
 */
#include "platform/chromium/browser_frame_mac.hpp"

#include "platform/chromium/window_factory.hpp"

namespace chromium {

BrowserFrameMac::BrowserFrameMac(Widget& widget, BrowserView& browser_view)
    : widget_(&widget), browser_view_(&browser_view) {}

BrowserFrameMac::~BrowserFrameMac() {
  // The widget may have been given another window since, so its pointer is cleared only when it
  // still names the one about to be destroyed.
  if (window_ && widget_->GetNativeWindow() == window_.get()) widget_->SetNativeWindow(nullptr);
}

void BrowserFrameMac::InitNativeWidget(const Widget::InitParams& params) {
  NativeWidgetNSWindowParams window_params;
  PopulateCreateWindowParams(params, &window_params);
  window_ = CreateNSWindow(&window_params);
  widget_->SetNativeWindow(window_.get());
  window_->setFrame(params.bounds, true);
}

void BrowserFrameMac::PopulateCreateWindowParams(const Widget::InitParams&, NativeWidgetNSWindowParams* params) {
  if (browser_view_->browser()->is_type_picture_in_picture()) {
    params->window_class = NativeWidgetMacNSWindowClass::kFrameless;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskResizable |
                         appkit::NSWindowStyleMaskFullSizeContentView;
  } else {
    params->window_class = NativeWidgetMacNSWindowClass::kDefault;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable |
                         appkit::NSWindowStyleMaskMiniaturizable | appkit::NSWindowStyleMaskResizable;
  }
  params->animation_enabled = true;
}

std::unique_ptr<NativeWidgetMacNSWindow> BrowserFrameMac::CreateNSWindow(const NativeWidgetNSWindowParams* params) {
  std::unique_ptr<NativeWidgetMacNSWindow> window = CreateNativeWidgetNSWindow(*params);
  // An override that does not call this version must call SetUpTouchBar itself, or its window gets
  // no delegate from this class.
  SetUpTouchBar(*window);
  return window;
}

void BrowserFrameMac::SetUpTouchBar(NativeWidgetMacNSWindow& window) {
  // `touch_bar_delegate_` is declared before `window_`, so at destruction the window goes first
  // and its delegate outlasts it.
  touch_bar_delegate_ = std::make_unique<BrowserWindowTouchBarViewsDelegate>(browser_view_->browser(), &window);
  window.setWindowTouchBarDelegate(touch_bar_delegate_.get());
}

}  // namespace chromium
