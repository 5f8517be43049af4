/*
 * Checks where a BrowserView gets its window permissions and how it follows the fullscreen setting
 * afterwards. At construction the view combines the browser's flags with the setting; later
 * changes of the setting reach it through a watch, and a widget passes the resulting change on to
 * its observers. The watch has to end with the view, because the setting can live longer.
 */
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
  bool fullscreen_allowed;
  // What the view takes.
  bool can_resize;
  bool can_maximize;
  bool can_fullscreen;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class BrowserViewPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(BrowserViewPermissionTest, TakesThemFromTheBrowserAndTheSetting) {
  const PermissionCase& c = GetParam();
  Browser browser(c.browser);
  // Declared before the view and so destroyed after it; the view watches this setting for its
  // whole life.
  FullscreenAllowedPref pref(c.fullscreen_allowed);
  BrowserView view(browser, pref);
  EXPECT_EQ(view.CanResize(), c.can_resize);
  EXPECT_EQ(view.CanMaximize(), c.can_maximize);
  // Fullscreen needs both the browser's flag and the setting: true with a forbidding setting gives
  // false, and so does a false flag with a setting that allows it.
  EXPECT_EQ(view.CanFullscreen(), c.can_fullscreen);
  // No row turns minimising off; it is expected to be allowed even when the other browser flags
  // are false.
  EXPECT_TRUE(view.CanMinimize());
  EXPECT_EQ(view.browser(), &browser);
}

constexpr Browser::CreateParams kNormalBrowser = {
    .type = Browser::TYPE_NORMAL, .web_app = false, .can_resize = true, .can_maximize = true, .can_fullscreen = true};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserViewPermissionTest,
    ::testing::Values(
        PermissionCase{.name = "AllTrue", .browser = kNormalBrowser, .fullscreen_allowed = true,
                       .can_resize = true, .can_maximize = true, .can_fullscreen = true},
        PermissionCase{.name = "SettingForbidsFullscreen", .browser = kNormalBrowser, .fullscreen_allowed = false,
                       .can_resize = true, .can_maximize = true, .can_fullscreen = false},
        PermissionCase{.name = "BrowserFlagsOff",
                       .browser = {.type = Browser::TYPE_APP, .web_app = true, .can_resize = false,
                                   .can_maximize = false, .can_fullscreen = false},
                       .fullscreen_allowed = true,
                       .can_resize = false, .can_maximize = false, .can_fullscreen = false}),
    test_support::CaseName());
// clang-format on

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
  // All four permissions start out false, so one that the watcher changed by mistake would turn
  // true and be noticed.
  view.SetCanResize(false);
  view.SetCanMaximize(false);
  view.SetCanFullscreen(false);
  view.SetCanMinimize(false);
  // Forgets the notifications caused by the setters above, so the count covers the setting's
  // changes only.
  observer.count = 0;

  pref.SetValue(false);  // still not allowed: no change
  EXPECT_FALSE(view.CanFullscreen());
  pref.SetValue(true);
  EXPECT_TRUE(view.CanFullscreen());
  EXPECT_FALSE(view.CanResize());
  EXPECT_FALSE(view.CanMaximize());
  EXPECT_FALSE(view.CanMinimize());
  // Only the change from false to true counts; setting fullscreen to false again left the
  // permission as it was and notified no one.
  EXPECT_EQ(observer.count, 1);
  // The observer is declared after the widget and is destroyed before it, so it is taken out of
  // the widget's list first.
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
