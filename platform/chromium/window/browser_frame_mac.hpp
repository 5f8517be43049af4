#pragma once

#include "platform/chromium/window/browser_view.hpp"
#include "platform/chromium/window/browser_window_touch_bar_views_delegate.hpp"
#include "platform/chromium/window/native_widget_mac_ns_window.hpp"
#include "platform/chromium/window/native_widget_ns_window_params.hpp"
#include "platform/chromium/window/widget.hpp"

#include <memory>

// The native widget of a browser window on macOS: it makes the window's
// NSWindow through its two hooks, hands it to the widget, then moves it to
// its real bounds. It owns the window and the window's touch-bar delegate.
// This is a UI thread class.
//
// The bodies of the two hooks are the browser build's: a program that links
// this class links login_browser_window too. The platform's own hooks stay
// here, unedited, for tests that compare the build's window with the
// platform's.
class BrowserFrameMac {
 public:
  BrowserFrameMac(views::Widget& widget, BrowserView& browser_view);
  ~BrowserFrameMac();
  BrowserFrameMac(const BrowserFrameMac&) = delete;
  BrowserFrameMac& operator=(const BrowserFrameMac&) = delete;

  // Fills the parameters, makes the window, gives it to the widget and
  // moves it to `params.bounds`.
  void InitNativeWidget(const views::Widget::InitParams& params);

  // The window-parameters hook: how the NSWindow of the new browser window
  // is to be made. It does not read the widget's parameters.
  void PopulateCreateWindowParams(const views::Widget::InitParams& widget_params,
                                  views::NativeWidgetNSWindowParams* params);

  // The window-creation hook: the factory's window for the parameters, then
  // the touch-bar step.
  std::unique_ptr<NativeWidgetMacNSWindow> CreateNSWindow(const views::NativeWidgetNSWindowParams* params);

  // The platform's window-parameters hook as it ships: picture-in-picture
  // windows get the frameless window (titled, resizable, full-size
  // content), every other browser the default window (titled, closable,
  // miniaturizable, resizable); both with the document animation.
  void PopulateCreateWindowParamsUnedited(const views::Widget::InitParams& widget_params,
                                          views::NativeWidgetNSWindowParams* params);

  // The platform's window-creation hook as it ships: the factory's window,
  // then the touch-bar step.
  std::unique_ptr<NativeWidgetMacNSWindow> CreateNSWindowUnedited(const views::NativeWidgetNSWindowParams* params);

  NativeWidgetMacNSWindow* GetNSWindow() const { return window_.get(); }
  BrowserWindowTouchBarViewsDelegate* touch_bar_delegate() const { return touch_bar_delegate_.get(); }
  BrowserView& browser_view() const { return *browser_view_; }
  views::Widget& widget() const { return *widget_; }

 private:
  views::Widget* widget_;
  BrowserView* browser_view_;
  // Made anew for each window the frame makes, in place of the one before.
  std::unique_ptr<BrowserWindowTouchBarViewsDelegate> touch_bar_delegate_;
  std::unique_ptr<NativeWidgetMacNSWindow> window_;
};
