#include "platform/chromium/window/browser_view.hpp"
#include "platform/chromium/window/widget.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PermissionCase {
  const char* name;
  Browser::CreateParams browser;
  bool fullscreenAllowed;
  bool canResize, canMaximize, canFullscreen;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class BrowserViewPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(BrowserViewPermissionTest, TakesThemFromTheBrowserAndTheSetting) {
  const PermissionCase& c = GetParam();
  Browser browser(c.browser);
  FullscreenAllowedPref pref(c.fullscreenAllowed);
  BrowserView view(browser, pref);
  EXPECT_EQ(view.CanResize(), c.canResize);
  EXPECT_EQ(view.CanMaximize(), c.canMaximize);
  EXPECT_EQ(view.CanFullscreen(), c.canFullscreen);
  EXPECT_TRUE(view.CanMinimize());
  EXPECT_EQ(view.browser(), &browser);
}

using Type = Browser;
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserViewPermissionTest,
    ::testing::Values(
        PermissionCase{"AllTrue", {Type::TYPE_NORMAL, false, true, true, true}, true, true, true, true},
        PermissionCase{
            "SettingForbidsFullscreen", {Type::TYPE_NORMAL, false, true, true, true}, false, true, true, false},
        PermissionCase{"BrowserFlagsOff", {Type::TYPE_APP, true, false, false, false}, true, false, false, false}),
    test_support::CaseName());

class CountingObserver : public views::WidgetObserver {
 public:
  void OnWidgetSizeConstraintsChanged(views::Widget*) override { ++count; }
  int count = 0;
};

TEST(BrowserView, SettingWatcherSetsCanFullscreenAndNothingElse) {
  Browser browser({});
  FullscreenAllowedPref pref(true);
  BrowserView view(browser, pref);
  views::Widget widget(view);
  CountingObserver observer;
  widget.AddObserver(&observer);
  view.SetCanResize(false);
  view.SetCanMaximize(false);
  view.SetCanFullscreen(false);
  view.SetCanMinimize(false);
  observer.count = 0;

  pref.SetValue(false);  // still not allowed: no change
  EXPECT_FALSE(view.CanFullscreen());
  pref.SetValue(true);
  EXPECT_TRUE(view.CanFullscreen());
  EXPECT_FALSE(view.CanResize());
  EXPECT_FALSE(view.CanMaximize());
  EXPECT_FALSE(view.CanMinimize());
  EXPECT_EQ(observer.count, 1);
  widget.RemoveObserver(&observer);
}

TEST(BrowserView, WatchEndsWithTheView) {
  Browser browser({});
  FullscreenAllowedPref pref(true);
  { BrowserView view(browser, pref); }
  pref.SetValue(false);  // reaching the view that is gone would be a use after free
  EXPECT_FALSE(pref.GetValue());
}

}  // namespace
