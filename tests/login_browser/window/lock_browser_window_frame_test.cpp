#include "login_browser/window/lock_browser_window_frame.hpp"
#include "platform/chromium/window/widget.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using appkit::NSWindow;
using Permissions = std::array<bool, 4>;  // resize, maximize, fullscreen, minimize

constexpr appkit::NSWindowStyleMask kTitledClosable =
    appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable;

// A browser's view with all four permissions as the platform left them.
class LockTest : public ::testing::Test {
 protected:
  static NSWindow makeWindow(appkit::NSRect content = appkit::NSMakeRect(0, 0, 400, 300),
                             appkit::NSWindowStyleMask style = kTitledClosable,
                             appkit::OptionalWindowSetters setters = appkit::OptionalWindowSetters::all()) {
    return NSWindow(content, style, appkit::NSBackingStoreBuffered, false, setters);
  }

  void setPermissions(const Permissions& p) {
    view_.SetCanResize(p[0]);
    view_.SetCanMaximize(p[1]);
    view_.SetCanFullscreen(p[2]);
    view_.SetCanMinimize(p[3]);
  }

  Permissions permissions() const {
    return {view_.CanResize(), view_.CanMaximize(), view_.CanFullscreen(), view_.CanMinimize()};
  }

  Browser browser_{{Browser::TYPE_NORMAL}};
  FullscreenAllowedPref fullscreenAllowed_{true};
  BrowserView view_{browser_, fullscreenAllowed_};
};

TEST_F(LockTest, StepsRunInOrderOnAWindowWithEverything) {
  NSWindow window = makeWindow();
  window.setCollectionBehavior(appkit::NSWindowCollectionBehaviorFullScreenPrimary |
                               appkit::NSWindowCollectionBehaviorManaged);
  window.messageLog()->clear();

  LockBrowserWindowFrame(window, view_);

  EXPECT_EQ(window.messageLog()->lines(), (std::vector<std::string>{
                                              "NSWindow standardWindowButton: 1",
                                              "miniaturizeButton setHidden: YES",
                                              "miniaturizeButton setEnabled: NO",
                                              "NSWindow standardWindowButton: 2",
                                              "zoomButton setHidden: YES",
                                              "zoomButton setEnabled: NO",
                                              "NSWindow respondsToSelector: setCollectionBehavior:",
                                              "NSWindow collectionBehavior",
                                              "NSWindow setCollectionBehavior: 0x4",
                                              "NSWindow respondsToSelector: setMovable:",
                                              "NSWindow setMovable: NO",
                                              "NSWindow respondsToSelector: setMovableByWindowBackground:",
                                              "NSWindow setMovableByWindowBackground: NO",
                                              "NSWindow respondsToSelector: setShowsResizeIndicator:",
                                              "NSWindow setShowsResizeIndicator: NO",
                                              "NSWindow frame",
                                              "NSWindow setMinSize: {400, 328}",
                                              "NSWindow setMaxSize: {400, 328}",
                                          }));
  EXPECT_EQ(permissions(), (Permissions{false, false, false, false}));
}

class CollectionBehaviorTest : public LockTest,
                               public ::testing::WithParamInterface<appkit::NSWindowCollectionBehavior> {};

TEST_P(CollectionBehaviorTest, ClearsFullScreenPrimaryAndKeepsEveryOtherBit) {
  NSWindow window = makeWindow();
  window.setCollectionBehavior(GetParam());
  LockBrowserWindowFrame(window, view_);
  EXPECT_EQ(window.collectionBehavior(), GetParam() & ~appkit::NSWindowCollectionBehaviorFullScreenPrimary);
}

INSTANTIATE_TEST_SUITE_P(Behaviors, CollectionBehaviorTest,
                         ::testing::Values(appkit::NSWindowCollectionBehaviorDefault,
                                           appkit::NSWindowCollectionBehaviorFullScreenPrimary,
                                           appkit::NSWindowCollectionBehaviorManaged,
                                           appkit::NSWindowCollectionBehaviorFullScreenPrimary |
                                               appkit::NSWindowCollectionBehaviorManaged |
                                               appkit::NSWindowCollectionBehaviorFullScreenAuxiliary,
                                           ~std::uint64_t{0}));

// Notes the four permissions each time the widget hears of a change.
class SnapshotObserver : public views::WidgetObserver {
 public:
  explicit SnapshotObserver(const BrowserView& view) : view_(view) {}
  void OnWidgetSizeConstraintsChanged(views::Widget*) override {
    seen.push_back({view_.CanResize(), view_.CanMaximize(), view_.CanFullscreen(), view_.CanMinimize()});
  }
  std::vector<Permissions> seen;

 private:
  const BrowserView& view_;
};

struct PermissionCase {
  const char* name;
  bool widget;
  Permissions before;
  std::vector<Permissions> notifications;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class PermissionTest : public LockTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, TurnsThemOffInOrderNotifyingForEachChangeWhileTheWidgetExists) {
  const PermissionCase& c = GetParam();
  setPermissions(c.before);
  NSWindow window = makeWindow();
  std::optional<views::Widget> widget;
  SnapshotObserver observer(view_);
  if (c.widget) {
    widget.emplace(view_);
    widget->AddObserver(&observer);
    widget->SetNativeWindow(&window);
  }

  LockBrowserWindowFrame(window, view_);

  EXPECT_EQ(observer.seen, c.notifications);
  EXPECT_EQ(permissions(), (Permissions{false, false, false, false}));
  if (widget) {
    // However often the limits were applied again, the window ends with
    // no resize, zoom or full screen.
    EXPECT_EQ(window.styleMask() & appkit::NSWindowStyleMaskResizable, 0u);
    EXPECT_FALSE(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled());
    EXPECT_EQ(window.collectionBehavior() & appkit::NSWindowCollectionBehaviorFullScreenPrimary, 0u);
    widget->RemoveObserver(&observer);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PermissionTest,
                         ::testing::Values(PermissionCase{"AllTrueWithWidget",
                                                          true,
                                                          {true, true, true, true},
                                                          {{false, true, true, true},
                                                           {false, false, true, true},
                                                           {false, false, false, true},
                                                           {false, false, false, false}}},
                                           PermissionCase{"AllFalseWithWidget", true, {false, false, false, false}, {}},
                                           PermissionCase{"AllTrueWithoutWidget", false, {true, true, true, true}, {}},
                                           PermissionCase{"MaximizeAndMinimizeOnly",
                                                          true,
                                                          {false, true, false, true},
                                                          {{false, false, false, true}, {false, false, false, false}}}),
                         test_support::CaseName());

struct FrameCase {
  const char* name;
  appkit::NSRect content;
  appkit::NSWindowStyleMask style;
  std::optional<appkit::NSSize> limits;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameLimitTest : public LockTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameLimitTest, MinimumAndMaximumComeFromTheFrameUnlessItIsEmpty) {
  NSWindow window = makeWindow(GetParam().content, GetParam().style);
  LockBrowserWindowFrame(window, view_);
  const std::size_t expected = GetParam().limits ? 1 : 0;
  EXPECT_EQ(window.messageLog()->count("setMinSize:"), expected);
  EXPECT_EQ(window.messageLog()->count("setMaxSize:"), expected);
  if (GetParam().limits) {
    EXPECT_EQ(window.minSize(), *GetParam().limits);
    EXPECT_EQ(window.maxSize(), *GetParam().limits);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameLimitTest,
    ::testing::Values(
        FrameCase{"Placeholder", appkit::NSMakeRect(0, 0, 1, 1), kTitledClosable, appkit::NSSize{1, 29}},
        FrameCase{"TitleBarIncluded", appkit::NSMakeRect(50, 60, 640, 480), kTitledClosable, appkit::NSSize{640, 508}},
        FrameCase{"BorderlessEmpty", appkit::NSMakeRect(0, 0, 0, 0), appkit::NSWindowStyleMaskBorderless, std::nullopt},
        FrameCase{"NoWidth", appkit::NSMakeRect(0, 0, 0, 100), kTitledClosable, std::nullopt},
        FrameCase{"NoHeightButTitleBar", appkit::NSMakeRect(0, 0, 10, 0), kTitledClosable, appkit::NSSize{10, 28}}),
    test_support::CaseName());

struct SkipCase {
  const char* name;
  appkit::NSWindowStyleMask style;
  appkit::OptionalWindowSetters setters;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class SkippedStepTest : public LockTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkippedStepTest, StepsTheWindowCannotTakeAreSkippedAndTheRestRun) {
  const SkipCase& c = GetParam();
  NSWindow window = makeWindow(appkit::NSMakeRect(0, 0, 300, 200), c.style, c.setters);
  setPermissions({true, true, true, true});
  ASSERT_NO_THROW(LockBrowserWindowFrame(window, view_));

  const appkit::MessageLog& log = *window.messageLog();
  const bool buttons = (c.style & appkit::NSWindowStyleMaskTitled) != 0;
  EXPECT_EQ(log.count("setHidden:"), buttons ? 2u : 0u);
  EXPECT_EQ(log.count("setEnabled:"), buttons ? 2u : 0u);
  EXPECT_EQ(log.count("setCollectionBehavior:"), c.setters.setCollectionBehavior ? 1u : 0u);
  EXPECT_EQ(log.count("collectionBehavior"), c.setters.setCollectionBehavior ? 1u : 0u);
  EXPECT_EQ(log.count("setMovable:"), c.setters.setMovable ? 1u : 0u);
  EXPECT_EQ(log.count("setMovableByWindowBackground:"), c.setters.setMovableByWindowBackground ? 1u : 0u);
  EXPECT_EQ(log.count("setShowsResizeIndicator:"), c.setters.setShowsResizeIndicator ? 1u : 0u);
  EXPECT_EQ(log.count("respondsToSelector:"), 4u);
  // The steps every window takes still ran.
  EXPECT_EQ(permissions(), (Permissions{false, false, false, false}));
  EXPECT_EQ(log.count("setMinSize:"), 1u);
  EXPECT_EQ(log.count("setMaxSize:"), 1u);
}

appkit::OptionalWindowSetters allBut(bool appkit::OptionalWindowSetters::*missing) {
  appkit::OptionalWindowSetters setters = appkit::OptionalWindowSetters::all();
  setters.*missing = false;
  return setters;
}

using Setters = appkit::OptionalWindowSetters;
INSTANTIATE_TEST_SUITE_P(
    Windows, SkippedStepTest,
    ::testing::Values(SkipCase{"RespondsToNone", kTitledClosable, Setters::none()},
                      SkipCase{"NoCollectionBehavior", kTitledClosable, allBut(&Setters::setCollectionBehavior)},
                      SkipCase{"NoMovable", kTitledClosable, allBut(&Setters::setMovable)},
                      SkipCase{"NoMovableByBackground", kTitledClosable,
                               allBut(&Setters::setMovableByWindowBackground)},
                      SkipCase{"NoResizeIndicator", kTitledClosable, allBut(&Setters::setShowsResizeIndicator)},
                      SkipCase{"NoButtonsRespondsToNone", appkit::NSWindowStyleMaskBorderless, Setters::none()},
                      SkipCase{"NoButtons", appkit::NSWindowStyleMaskBorderless, Setters::all()}),
    test_support::CaseName());

}  // namespace
