/*
 * Checks where a BrowserView gets its window permissions and how it follows the fullscreen
 * setting. At construction it combines the browser's flags with the setting; later changes of the
 * setting touch only the fullscreen permission and reach observers through the widget. The setting
 * outlives the view in these tests, so the view has to stop watching when it is destroyed.
 */
#include "platform/chromium/browser_view.hpp"
#include "platform/chromium/widget.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PermissionCase {
  const char* name;
  chromium::Browser::CreateParams browser;
  bool fullscreenAllowed;
  bool canResize, canMaximize, canFullscreen;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class BrowserViewPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(BrowserViewPermissionTest, TakesThemFromTheBrowserAndTheSetting) {
  const PermissionCase& c = GetParam();
  chromium::Browser browser(c.browser);
  chromium::FullscreenAllowedPref pref(c.fullscreenAllowed);
  chromium::BrowserView view(browser, pref);
  EXPECT_EQ(view.CanResize(), c.canResize);
  EXPECT_EQ(view.CanMaximize(), c.canMaximize);
  EXPECT_EQ(view.CanFullscreen(), c.canFullscreen);
  // Minimizing has no column in the table because it is allowed in every row.
  EXPECT_TRUE(view.CanMinimize());
  EXPECT_EQ(view.browser(), &browser);
}

using Type = chromium::Browser;
// Fullscreen needs both sides to agree: the second row fails on the setting alone, the third on
// the browser's flag although the setting allows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserViewPermissionTest,
    ::testing::Values(
        PermissionCase{"AllTrue", {Type::TYPE_NORMAL, false, true, true, true}, true, true, true, true},
        PermissionCase{
            "SettingForbidsFullscreen", {Type::TYPE_NORMAL, false, true, true, true}, false, true, true, false},
        PermissionCase{"BrowserFlagsOff", {Type::TYPE_APP, true, false, false, false}, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

class CountingObserver : public chromium::WidgetObserver {
 public:
  void OnWidgetSizeConstraintsChanged(chromium::Widget*) override { ++count; }
  int count = 0;
};

TEST(BrowserView, SettingWatcherSetsCanFullscreenAndNothingElse) {
  chromium::Browser browser({});
  chromium::FullscreenAllowedPref pref(true);
  chromium::BrowserView view(browser, pref);
  chromium::Widget widget(view);
  CountingObserver observer;
  widget.AddObserver(&observer);
  // Everything is switched off by hand so that a watcher that recomputed all permissions would
  // show up as one of them turning true again.
  view.SetCanResize(false);
  view.SetCanMaximize(false);
  view.SetCanFullscreen(false);
  view.SetCanMinimize(false);
  // The calls above may have notified the observer, so counting starts afresh here.
  observer.count = 0;

  pref.SetValue(false);  // still not allowed: no change
  EXPECT_FALSE(view.CanFullscreen());
  pref.SetValue(true);
  EXPECT_TRUE(view.CanFullscreen());
  EXPECT_FALSE(view.CanResize());
  EXPECT_FALSE(view.CanMaximize());
  EXPECT_FALSE(view.CanMinimize());
  // Two changes of the setting but one notification, because only the second altered the view's
  // permission.
  EXPECT_EQ(observer.count, 1);
  // The observer is declared after the widget and so is destroyed before it; it has to be
  // unregistered first.
  widget.RemoveObserver(&observer);
}

TEST(BrowserView, WatchEndsWithTheView) {
  chromium::Browser browser({});
  chromium::FullscreenAllowedPref pref(true);
  { chromium::BrowserView view(browser, pref); }
  pref.SetValue(false);  // reaching the view that is gone would be a use after free
  EXPECT_FALSE(pref.GetValue());
}

}  // namespace
