/*
 * Checks how a WidgetDelegate's permissions and a Widget's size limits reach the native window.
 * Limits and permissions meet in the widget, which applies them when it is given a window and
 * again on a size constraint notification. The delegate's setters start that notification
 * themselves, but only if a widget exists and the value changes. The last test covers the link
 * back from delegate to widget, which has to be cut when the widget is destroyed.
 */
#include "platform/chromium/window/widget.hpp"
#include "platform/chromium/window/widget_delegate.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using appkit::NSSize;

// A window is resizable if resizing is allowed and the limits do not pin it to one size: {100, 50}
// for both fixes it, while {100, 50} to {200, 50} still lets the width change. Zoom needs both
// permissions but ignores the limits, so the fixed-size row keeps it enabled.
struct LimitsCase {
  const char* name;
  bool can_resize;
  bool can_maximize;
  // Left empty, both limits are equal but mean no limit, so such a row can still be resizable.
  NSSize minimum = {};
  NSSize maximum = {};
  // What the window ends with.
  bool resizable;
  bool zoom_enabled;
};

void PrintTo(const LimitsCase& c, std::ostream* os) { *os << c.name; }

class SizeConstraintsTest : public ::testing::TestWithParam<LimitsCase> {
 protected:
  // A window in the opposite of what is expected, so every bit and limit
  // has to move.
  static void StartOpposite(appkit::NSWindow& window) {
    const LimitsCase& c = GetParam();
    // The titled bit stays on in both states, so ExpectApplied can tell that only the resizable
    // bit was touched.
    window.setStyleMask(appkit::NSWindowStyleMaskTitled | (c.resizable ? 0 : appkit::NSWindowStyleMaskResizable));
    window.standardWindowButton(appkit::NSWindowZoomButton)->setEnabled(!c.zoom_enabled);
    window.setCollectionBehavior(appkit::NSWindowCollectionBehaviorManaged |
                                 (c.zoom_enabled ? 0 : appkit::NSWindowCollectionBehaviorFullScreenPrimary));
    // No row uses these sizes, so a limit that was not applied cannot match by chance.
    window.setContentMinSize({7, 7});
    window.setContentMaxSize({9, 9});
  }

  static void ExpectApplied(appkit::NSWindow& window) {
    const LimitsCase& c = GetParam();
    EXPECT_EQ(window.contentMinSize(), c.minimum);
    EXPECT_EQ(window.contentMaxSize(), c.maximum);
    EXPECT_EQ((window.styleMask() & appkit::NSWindowStyleMaskResizable) != 0, c.resizable);
    // The bits other than resizable have to come through unchanged; writing a whole new mask would
    // lose the title bar.
    EXPECT_EQ(window.styleMask() & ~appkit::NSWindowStyleMaskResizable, appkit::NSWindowStyleMaskTitled);
    EXPECT_EQ(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled(), c.zoom_enabled);
    // Full screen follows the same condition as the zoom button, and the managed bit has to
    // survive.
    EXPECT_EQ(window.collectionBehavior(),
              appkit::NSWindowCollectionBehaviorManaged |
                  (c.zoom_enabled ? appkit::NSWindowCollectionBehaviorFullScreenPrimary : 0));
  }

  // A fixture member outlives the widgets, which are locals of the test bodies and hold a pointer
  // to it.
  appkit::NSWindow window_{appkit::NSMakeRect(0, 0, 10, 10), appkit::NSWindowStyleMaskTitled,
                           appkit::NSBackingStoreBuffered, false};
};

TEST_P(SizeConstraintsTest, PermissionsAndLimitsDecideResizeZoomAndFullScreen) {
  const LimitsCase& c = GetParam();
  views::WidgetDelegate delegate;
  delegate.SetCanResize(c.can_resize);
  delegate.SetCanMaximize(c.can_maximize);
  views::Widget widget(delegate);
  // Set while the widget has no window yet, so the values have to be kept until one arrives.
  widget.SetMinimumSize(c.minimum);
  widget.SetMaximumSize(c.maximum);
  StartOpposite(window_);

  // The only call between the opposite state and the check, so whatever has moved was moved by
  // taking the window.
  widget.SetNativeWindow(&window_);

  ExpectApplied(window_);
}

// The notification applies all four again: the content limits, the
// resizable bit, the zoom button and the full-screen behaviour.
TEST_P(SizeConstraintsTest, TheNotificationAppliesThemAllAgain) {
  const LimitsCase& c = GetParam();
  views::WidgetDelegate delegate;
  views::Widget widget(delegate);
  // Given before any limit or permission is set, so the results expected at the end cannot come
  // from this call.
  widget.SetNativeWindow(&window_);
  // The limits change without a notification, the permissions with one
  // each; the window is then put in the opposite state.
  widget.SetMinimumSize(c.minimum);
  widget.SetMaximumSize(c.maximum);
  delegate.SetCanResize(c.can_resize);
  delegate.SetCanMaximize(c.can_maximize);
  StartOpposite(window_);

  // Called directly, without a change of permission, so all four settings have to be written from
  // the values the widget and delegate hold now.
  widget.OnSizeConstraintsChanged();

  ExpectApplied(window_);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeConstraintsTest,
    ::testing::Values(
        LimitsCase{.name = "AllAllowedNoLimits", .can_resize = true, .can_maximize = true,
                   .resizable = true, .zoom_enabled = true},
        LimitsCase{.name = "ResizeWithoutMaximize", .can_resize = true, .can_maximize = false,
                   .resizable = true, .zoom_enabled = false},
        LimitsCase{.name = "MaximizeWithoutResize", .can_resize = false, .can_maximize = true,
                   .resizable = false, .zoom_enabled = false},
        LimitsCase{.name = "Neither", .can_resize = false, .can_maximize = false,
                   .resizable = false, .zoom_enabled = false},
        LimitsCase{.name = "MinimumEqualsMaximum", .can_resize = true, .can_maximize = true,
                   .minimum = {100, 50}, .maximum = {100, 50}, .resizable = false, .zoom_enabled = true},
        LimitsCase{.name = "MinimumBelowMaximum", .can_resize = true, .can_maximize = true,
                   .minimum = {100, 50}, .maximum = {200, 50}, .resizable = true, .zoom_enabled = true}),
    test_support::CaseName());
// clang-format on

class CountingObserver : public views::WidgetObserver {
 public:
  void OnWidgetSizeConstraintsChanged(views::Widget*) override { ++count; }
  int count = 0;
};

struct SetterCase {
  const char* name;
  bool with_widget;
  bool before;
  bool after;
  // One if a widget exists and `before` differs from `after`, otherwise zero: TrueToFalse gives 1
  // and TrueToTrue 0, and NoWidget gives 0 although its value changes.
  int notifications;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class PermissionSetterTest : public ::testing::TestWithParam<SetterCase> {};

TEST_P(PermissionSetterTest, NotifiesTheWidgetOnlyWhenItExistsAndTheValueChanged) {
  const SetterCase& c = GetParam();
  using Setter = void (views::WidgetDelegate::*)(bool);
  using Getter = bool (views::WidgetDelegate::*)() const;
  // Member function pointers let one loop put the four permissions through the same steps; a new
  // permission needs its pair added here.
  const std::pair<Setter, Getter> permissions[] = {
      {&views::WidgetDelegate::SetCanResize, &views::WidgetDelegate::CanResize},
      {&views::WidgetDelegate::SetCanMaximize, &views::WidgetDelegate::CanMaximize},
      {&views::WidgetDelegate::SetCanFullscreen, &views::WidgetDelegate::CanFullscreen},
      {&views::WidgetDelegate::SetCanMinimize, &views::WidgetDelegate::CanMinimize}};
  for (const auto& [set, get] : permissions) {
    // A fresh delegate for each permission. `before` is set while there is neither a widget nor an
    // observer, so that call cannot add to the count.
    views::WidgetDelegate delegate;
    (delegate.*set)(c.before);
    CountingObserver observer;
    // Stays empty in the NoWidget row. Otherwise constructing the widget is what ties it to the
    // delegate, so no further call is needed.
    std::optional<views::Widget> widget;
    if (c.with_widget) {
      widget.emplace(delegate);
      widget->AddObserver(&observer);
    }
    (delegate.*set)(c.after);
    // The value has to be stored in either case; only the notification depends on the widget and
    // on a change.
    EXPECT_EQ((delegate.*get)(), c.after);
    EXPECT_EQ(observer.count, c.notifications);
    if (widget) widget->RemoveObserver(&observer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionSetterTest,
    ::testing::Values(
        SetterCase{.name = "TrueToFalse", .with_widget = true, .before = true, .after = false, .notifications = 1},
        SetterCase{.name = "FalseToTrue", .with_widget = true, .before = false, .after = true, .notifications = 1},
        SetterCase{.name = "FalseToFalse", .with_widget = true, .before = false, .after = false, .notifications = 0},
        SetterCase{.name = "TrueToTrue", .with_widget = true, .before = true, .after = true, .notifications = 0},
        SetterCase{.name = "NoWidget", .with_widget = false, .before = true, .after = false, .notifications = 0}),
    test_support::CaseName());

TEST(Widget, GoingAwayLeavesTheDelegateWithoutAWidget) {
  views::WidgetDelegate delegate;
  {
    views::Widget widget(delegate);
    EXPECT_EQ(delegate.GetWidget(), &widget);
  }
  // The widget's destructor has to clear the delegate's pointer, otherwise a later change of
  // permission would follow it to a destroyed object.
  EXPECT_EQ(delegate.GetWidget(), nullptr);
  delegate.SetCanResize(true);  // must not reach the widget that is gone
  EXPECT_TRUE(delegate.CanResize());
}

}  // namespace
