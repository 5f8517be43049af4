#include "platform/chromium/window/widget.hpp"
#include "platform/chromium/window/widget_delegate.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using appkit::NSSize;

struct LimitsCase {
  const char* name;
  bool canResize;
  bool canMaximize;
  NSSize minimum;
  NSSize maximum;
  bool resizable;
  bool zoomEnabled;
};

void PrintTo(const LimitsCase& c, std::ostream* os) { *os << c.name; }

class SizeConstraintsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(SizeConstraintsTest, PermissionsAndLimitsDecideResizeZoomAndFullScreen) {
  const LimitsCase& c = GetParam();
  views::WidgetDelegate delegate;
  delegate.SetCanResize(c.canResize);
  delegate.SetCanMaximize(c.canMaximize);
  views::Widget widget(delegate);
  widget.SetMinimumSize(c.minimum);
  widget.SetMaximumSize(c.maximum);

  // Start from the opposite of what is expected, so every bit has to move.
  const appkit::NSWindowStyleMask startStyle =
      appkit::NSWindowStyleMaskTitled | (c.resizable ? 0 : appkit::NSWindowStyleMaskResizable);
  appkit::NSWindow window(appkit::NSMakeRect(0, 0, 10, 10), startStyle, appkit::NSBackingStoreBuffered, false);
  window.standardWindowButton(appkit::NSWindowZoomButton)->setEnabled(!c.zoomEnabled);
  window.setCollectionBehavior(appkit::NSWindowCollectionBehaviorManaged |
                               (c.zoomEnabled ? 0 : appkit::NSWindowCollectionBehaviorFullScreenPrimary));

  widget.SetNativeWindow(&window);

  EXPECT_EQ((window.styleMask() & appkit::NSWindowStyleMaskResizable) != 0, c.resizable);
  EXPECT_EQ(window.styleMask() & ~appkit::NSWindowStyleMaskResizable, appkit::NSWindowStyleMaskTitled);
  EXPECT_EQ(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled(), c.zoomEnabled);
  EXPECT_EQ(window.collectionBehavior(), appkit::NSWindowCollectionBehaviorManaged |
                                             (c.zoomEnabled ? appkit::NSWindowCollectionBehaviorFullScreenPrimary : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeConstraintsTest,
    ::testing::Values(LimitsCase{"AllAllowedNoLimits", true, true, {}, {}, true, true},
                      LimitsCase{"ResizeWithoutMaximize", true, false, {}, {}, true, false},
                      LimitsCase{"MaximizeWithoutResize", false, true, {}, {}, false, false},
                      LimitsCase{"Neither", false, false, {}, {}, false, false},
                      LimitsCase{"MinimumEqualsMaximum", true, true, {100, 50}, {100, 50}, false, true},
                      LimitsCase{"MinimumBelowMaximum", true, true, {100, 50}, {200, 50}, true, true}),
    test_support::CaseName());

class CountingObserver : public views::WidgetObserver {
 public:
  void OnWidgetSizeConstraintsChanged(views::Widget*) override { ++count; }
  int count = 0;
};

struct SetterCase {
  const char* name;
  bool withWidget;
  bool before;
  bool after;
  int notifications;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class PermissionSetterTest : public ::testing::TestWithParam<SetterCase> {};

TEST_P(PermissionSetterTest, NotifiesTheWidgetOnlyWhenItExistsAndTheValueChanged) {
  const SetterCase& c = GetParam();
  using Setter = void (views::WidgetDelegate::*)(bool);
  using Getter = bool (views::WidgetDelegate::*)() const;
  const std::pair<Setter, Getter> permissions[] = {
      {&views::WidgetDelegate::SetCanResize, &views::WidgetDelegate::CanResize},
      {&views::WidgetDelegate::SetCanMaximize, &views::WidgetDelegate::CanMaximize},
      {&views::WidgetDelegate::SetCanFullscreen, &views::WidgetDelegate::CanFullscreen},
      {&views::WidgetDelegate::SetCanMinimize, &views::WidgetDelegate::CanMinimize}};
  for (const auto& [set, get] : permissions) {
    views::WidgetDelegate delegate;
    (delegate.*set)(c.before);
    CountingObserver observer;
    std::optional<views::Widget> widget;
    if (c.withWidget) {
      widget.emplace(delegate);
      widget->AddObserver(&observer);
    }
    (delegate.*set)(c.after);
    EXPECT_EQ((delegate.*get)(), c.after);
    EXPECT_EQ(observer.count, c.notifications);
    if (widget) widget->RemoveObserver(&observer);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PermissionSetterTest,
                         ::testing::Values(SetterCase{"TrueToFalse", true, true, false, 1},
                                           SetterCase{"FalseToTrue", true, false, true, 1},
                                           SetterCase{"FalseToFalse", true, false, false, 0},
                                           SetterCase{"TrueToTrue", true, true, true, 0},
                                           SetterCase{"NoWidget", false, true, false, 0}),
                         test_support::CaseName());

TEST(Widget, GoingAwayLeavesTheDelegateWithoutAWidget) {
  views::WidgetDelegate delegate;
  {
    views::Widget widget(delegate);
    EXPECT_EQ(delegate.GetWidget(), &widget);
  }
  EXPECT_EQ(delegate.GetWidget(), nullptr);
  delegate.SetCanResize(true);  // must not reach the widget that is gone
  EXPECT_TRUE(delegate.CanResize());
}

}  // namespace
