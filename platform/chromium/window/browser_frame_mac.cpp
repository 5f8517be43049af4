/*
 * Makes the native window for a browser and ties it to the widget. InitNativeWidget has one hook
 * fill the parameters and the other build the window from them, then registers and places the
 * result. The frame keeps ownership throughout, while the widget only gets a raw pointer.
 */
#include "platform/chromium/window/browser_frame_mac.hpp"

#include "platform/chromium/window/window_factory.hpp"

BrowserFrameMac::BrowserFrameMac(views::Widget& widget, BrowserView& browser_view)
    : widget_(&widget), browser_view_(&browser_view) {}

BrowserFrameMac::~BrowserFrameMac() {
  // Cleared only while the widget still points at this frame's window, so a window set by someone
  // else since is left in place.
  if (window_ && widget_->GetNativeWindow() == window_.get()) widget_->SetNativeWindow(nullptr);
}

void BrowserFrameMac::InitNativeWidget(const views::Widget::InitParams& params) {
  views::NativeWidgetNSWindowParams window_params;
  PopulateCreateWindowParams(params, &window_params);
  window_ = CreateNSWindow(&window_params);
  // Registered before the frame is set, so the widget already knows its window when the real
  // bounds are applied.
  widget_->SetNativeWindow(window_.get());
  window_->setFrame(params.bounds, true);
}

void BrowserFrameMac::PopulateCreateWindowParamsUnedited(const views::Widget::InitParams&,
                                                         views::NativeWidgetNSWindowParams* params) {
  // The picture-in-picture mask leaves out the closable and miniaturizable bits that the default
  // window has.
  if (browser_view_->browser()->is_type_picture_in_picture()) {
    params->window_class = views::NativeWidgetMacNSWindowClass::kFrameless;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskResizable |
                         appkit::NSWindowStyleMaskFullSizeContentView;
  } else {
    params->window_class = views::NativeWidgetMacNSWindowClass::kDefault;
    params->style_mask = appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable |
                         appkit::NSWindowStyleMaskMiniaturizable | appkit::NSWindowStyleMaskResizable;
  }
  params->animation_enabled = true;
}

std::unique_ptr<NativeWidgetMacNSWindow> BrowserFrameMac::CreateNSWindowUnedited(
    const views::NativeWidgetNSWindowParams* params) {
  std::unique_ptr<NativeWidgetMacNSWindow> window = views::CreateNativeWidgetNSWindow(*params);
  // The delegate takes the window's pointer, so the window must exist first. The member keeps the
  // delegate alive, as the window receives only a raw pointer to it.
  touch_bar_delegate_ = std::make_unique<BrowserWindowTouchBarViewsDelegate>(browser_view_->browser(), window.get());
  window->setWindowTouchBarDelegate(touch_bar_delegate_.get());
  return window;
}
