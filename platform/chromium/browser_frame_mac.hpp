#pragma once

#include "platform/chromium/browser_view.hpp"
#include "platform/chromium/browser_window_touch_bar_views_delegate.hpp"
#include "platform/chromium/native_widget_mac_ns_window.hpp"
#include "platform/chromium/native_widget_ns_window_params.hpp"
#include "platform/chromium/widget.hpp"

#include <memory>

namespace chromium {

// The native widget of a browser window on macOS: it makes the window's
// NSWindow through its two hooks, hands it to the widget, then moves it to
// its real bounds. It owns the window and the window's touch-bar delegate.
class BrowserFrameMac {
 public:
  BrowserFrameMac(Widget& widget, BrowserView& browser_view);
  virtual ~BrowserFrameMac();
  BrowserFrameMac(const BrowserFrameMac&) = delete;
  BrowserFrameMac& operator=(const BrowserFrameMac&) = delete;

  // Fills the parameters, makes the window, gives it to the widget and
  // moves it to `params.bounds`.
  void InitNativeWidget(const Widget::InitParams& params);

  // The window-parameters hook: picture-in-picture windows get the frameless
  // window (titled, resizable, full-size content), every other browser the
  // default window (titled, closable, miniaturizable, resizable); both with
  // the document animation.
  virtual void PopulateCreateWindowParams(const Widget::InitParams& widget_params, NativeWidgetNSWindowParams* params);

  // The window-creation hook: the factory's window, then the touch-bar step.
  virtual std::unique_ptr<NativeWidgetMacNSWindow> CreateNSWindow(const NativeWidgetNSWindowParams* params);

  NativeWidgetMacNSWindow* GetNSWindow() const { return window_.get(); }
  BrowserWindowTouchBarViewsDelegate* touch_bar_delegate() const { return touch_bar_delegate_.get(); }
  BrowserView& browser_view() const { return *browser_view_; }
  Widget& widget() const { return *widget_; }

 protected:
  // Makes a touch-bar delegate for the browser and `window`, keeps it in
  // place of the one kept before and hands it to the window.
  void SetUpTouchBar(NativeWidgetMacNSWindow& window);

 private:
  Widget* widget_;
  BrowserView* browser_view_;
  std::unique_ptr<BrowserWindowTouchBarViewsDelegate> touch_bar_delegate_;
  std::unique_ptr<NativeWidgetMacNSWindow> window_;
};

}  // namespace chromium
