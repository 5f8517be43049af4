/*
 * Checks the native windows that BrowserFrameMac sets up for a browser: the creation parameters
 * for each browser type, the touch bar delegate tied to each window, and the full initialisation.
 * A small fixture struct builds the browser, view, widget and frame together, and the tests then
 * call the frame's steps singly or through InitNativeWidget.
 */
#include "platform/chromium/window/browser_frame_mac.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Each member is built from ones declared above it, and members are constructed in declaration
// order, so the order has to stay. Destruction runs the other way and takes the frame down first.
struct Window {
  Browser browser;
  FullscreenAllowedPref pref{true};
  BrowserView view{browser, pref};
  views::Widget widget{view};
  BrowserFrameMac frame{widget, view};

  explicit Window(Browser::Type type) : browser({type}) {}
};

struct PlatformParamsCase {
  const char* name;
  Browser::Type type;
  views::NativeWidgetMacNSWindowClass windowClass;
  appkit::NSWindowStyleMask style;
};

void PrintTo(const PlatformParamsCase& c, std::ostream* os) { *os << c.name; }

class PlatformWindowParamsTest : public ::testing::TestWithParam<PlatformParamsCase> {};

TEST_P(PlatformWindowParamsTest, PictureInPictureIsFramelessEverythingElseTheDefaultWindow) {
  Window w(GetParam().type);
  views::NativeWidgetNSWindowParams params;
  w.frame.PopulateCreateWindowParamsUnedited({}, &params);
  EXPECT_EQ(params.window_class, GetParam().windowClass);
  EXPECT_EQ(params.style_mask, GetParam().style);
  // These expectations are the same for every row: picture-in-picture differs from the others only
  // in window class and style mask.
  EXPECT_FALSE(params.titlebar_appears_transparent);
  EXPECT_FALSE(params.window_title_hidden);
  EXPECT_TRUE(params.animation_enabled);
}

using views::NativeWidgetMacNSWindowClass;
INSTANTIATE_TEST_SUITE_P(
    Types, PlatformWindowParamsTest,
    ::testing::Values(PlatformParamsCase{"Normal", Browser::TYPE_NORMAL, NativeWidgetMacNSWindowClass::kDefault, 0xF},
                      PlatformParamsCase{"Popup", Browser::TYPE_POPUP, NativeWidgetMacNSWindowClass::kDefault, 0xF},
                      PlatformParamsCase{"PictureInPicture", Browser::TYPE_PICTURE_IN_PICTURE,
                                         NativeWidgetMacNSWindowClass::kFrameless, 0x8009}),
    test_support::CaseName());

TEST(BrowserFrameMac, EachNewWindowGetsAFreshTouchBarDelegate) {
  Window w(Browser::TYPE_NORMAL);
  views::NativeWidgetNSWindowParams params;
  auto first = w.frame.CreateNSWindowUnedited(&params);
  BrowserWindowTouchBarViewsDelegate* firstDelegate = w.frame.touch_bar_delegate();
  // Ends the test on a null delegate, since it is dereferenced below.
  ASSERT_NE(firstDelegate, nullptr);
  EXPECT_EQ(first->windowTouchBarDelegate(), firstDelegate);
  EXPECT_EQ(firstDelegate->browser(), &w.browser);
  EXPECT_EQ(firstDelegate->window(), first.get());

  // touch_bar_delegate() answers for the latest window, so it is asked again after this call
  // instead of using firstDelegate, which was tied to the first window.
  auto second = w.frame.CreateNSWindowUnedited(&params);
  EXPECT_EQ(second->windowTouchBarDelegate(), w.frame.touch_bar_delegate());
  EXPECT_EQ(w.frame.touch_bar_delegate()->window(), second.get());
}

TEST(BrowserFrameMac, InitHandsTheWindowToTheWidgetThenMovesItToItsBounds) {
  Window w(Browser::TYPE_POPUP);
  // This one call has three results checked below: the frame has a window, the widget holds the
  // same one, and the window stands at these bounds.
  w.frame.InitNativeWidget({appkit::NSMakeRect(10, 20, 640, 480)});
  NativeWidgetMacNSWindow* window = w.frame.GetNSWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(w.widget.GetNativeWindow(), window);
  EXPECT_EQ(window->frame(), appkit::NSMakeRect(10, 20, 640, 480));
  // The widget applied the size limits (resizable stays: the view may resize).
  EXPECT_EQ(window->messageLog()->count("setStyleMask:"), 1u);
  EXPECT_EQ(window->styleMask(), 0xFu);
}

}  // namespace
