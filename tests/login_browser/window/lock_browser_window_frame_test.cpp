/*
 * Tests LockBrowserWindowFrame directly on a window and a browser view, without the frame class
 * that normally calls for it. The window's message log shows which steps ran and in what order,
 * while the view's four permissions show the other half of the result. The permission step reaches
 * the window only through a widget that has been given that window, so some tests attach one and
 * others leave it out to see the lock's own messages alone. Further tables cover the collection
 * behaviour bits, the size limits taken from the frame, and windows that lack buttons or optional
 * setters.
 */
#include "login_browser/window/lock_browser_window_frame.hpp"
#include "platform/chromium/window/widget.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using appkit::NSWindow;
// The four permissions of the browser's view, in the order the lock turns
// them off.
struct Permissions {
  bool resize;
  bool maximize;
  bool fullscreen;
  bool minimize;

  // Compares all four members. The expected and observed snapshot vectors are compared through it,
  // so a notification that comes at the wrong moment fails the test.
  friend bool operator==(const Permissions&, const Permissions&) = default;
};

// Writes the flags as 0 or 1, so kAllOff prints as {resize 0, maximize 0, fullscreen 0, minimize
// 0}.
void PrintTo(const Permissions& p, std::ostream* os) {
  *os << "{resize " << p.resize << ", maximize " << p.maximize << ", fullscreen " << p.fullscreen << ", minimize "
      << p.minimize << "}";
}

constexpr Permissions kAllOff = {.resize = false, .maximize = false, .fullscreen = false, .minimize = false};
constexpr Permissions kAllOn = {.resize = true, .maximize = true, .fullscreen = true, .minimize = true};

// Equals 0x3. The resizable bit is absent from the start, which is why the widget's later
// setStyleMask: also writes 0x3.
constexpr appkit::NSWindowStyleMask kTitledClosable =
    appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable;

// A browser's view with all four permissions as the platform left them.
class LockTest : public ::testing::Test {
 protected:
  // Defaults to a titled 400 by 300 content area, whose frame is 400 by 328 with the title bar.
  // The setters argument chooses which optional selectors the window answers to. The returned
  // temporary initialises the caller's variable directly, with no copy or move.
  static NSWindow makeWindow(appkit::NSRect content = appkit::NSMakeRect(0, 0, 400, 300),
                             appkit::NSWindowStyleMask style = kTitledClosable,
                             appkit::OptionalWindowSetters setters = appkit::OptionalWindowSetters::all()) {
    return NSWindow(content, style, appkit::NSBackingStoreBuffered, false, setters);
  }

  // Call this before a widget is attached when the log or the notifications matter. With a widget
  // present, each value that changes here would be applied to the window and reported as well.
  void setPermissions(const Permissions& p) {
    view_.SetCanResize(p.resize);
    view_.SetCanMaximize(p.maximize);
    view_.SetCanFullscreen(p.fullscreen);
    view_.SetCanMinimize(p.minimize);
  }

  Permissions permissions() const {
    return {view_.CanResize(), view_.CanMaximize(), view_.CanFullscreen(), view_.CanMinimize()};
  }

  Browser browser_{{Browser::TYPE_NORMAL}};
  FullscreenAllowedPref fullscreenAllowed_{true};
  BrowserView view_{browser_, fullscreenAllowed_};
};

// What the widget applies to the window again at each permission change
// while it exists: the content limits, then the resizable bit, the zoom
// button and the full-screen behaviour, which the lock's permissions keep
// off.
const std::vector<std::string> kWidgetReapplies = {
    "NSWindow setContentMinSize: {0, 0}",
    "NSWindow setContentMaxSize: {0, 0}",
    "NSWindow styleMask",
    "NSWindow setStyleMask: 0x3",
    "NSWindow standardWindowButton: 2",
    "zoomButton setEnabled: NO",
    "NSWindow respondsToSelector: setCollectionBehavior:",
    "NSWindow collectionBehavior",
    "NSWindow setCollectionBehavior: 0x4",
};

// No widget exists here, so turning the permissions off leaves no trace in the log, and the list
// holds only what the lock sends itself.
TEST_F(LockTest, StepsRunInOrderOnAWindowWithEverything) {
  NSWindow window = makeWindow();
  // Starts from full-screen primary plus managed, 0x84. The lock reads the value, clears 0x80 and
  // writes back 0x4, so the managed bit shows that other bits survive.
  window.setCollectionBehavior(appkit::NSWindowCollectionBehaviorFullScreenPrimary |
                               appkit::NSWindowCollectionBehaviorManaged);
  // Drops the messages from the setup so that the comparison starts with the lock's first step.
  window.messageLog()->clear();

  LockBrowserWindowFrame(window, view_);

  // Buttons 1 and 2 are miniaturize and zoom. Each optional setter is preceded by its
  // respondsToSelector: question. The frame is read once and gives both limits: 300 of content
  // plus 28 of title bar makes 328.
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
  EXPECT_EQ(permissions(), kAllOff);
}

// With the widget present, the permission step stands between the steps of
// the window's movability and of its resize indicator: each of its four
// changes is applied to the window again right where it is made, and the
// frame's limits are set after the last of them.
TEST_F(LockTest, StepsRunInOrderWithTheWidgetPresent) {
  // All four start as true so that each one the lock turns off is a real change. One that is
  // already off would cause no notification, and its block of messages would be missing.
  setPermissions(kAllOn);
  views::Widget widget(view_);
  NSWindow window = makeWindow();
  window.setCollectionBehavior(appkit::NSWindowCollectionBehaviorFullScreenPrimary |
                               appkit::NSWindowCollectionBehaviorManaged);
  // Attaching the window is what lets permission changes reach it. The log is cleared right after,
  // so messages from attaching don't count.
  widget.SetNativeWindow(&window);
  window.messageLog()->clear();

  LockBrowserWindowFrame(window, view_);

  std::vector<std::string> expected = {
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
  };
  // The four blocks are identical because resize goes first. After that change maximize and full
  // screen are still on, yet the zoom button is already disabled and the behaviour already 0x4. In
  // total the log holds 13 + 4 * 9 + 5 = 54 lines.
  for (int change = 0; change < 4; ++change)
    expected.insert(expected.end(), kWidgetReapplies.begin(), kWidgetReapplies.end());
  for (const char* line :
       {"NSWindow respondsToSelector: setShowsResizeIndicator:", "NSWindow setShowsResizeIndicator: NO",
        "NSWindow frame", "NSWindow setMinSize: {400, 328}", "NSWindow setMaxSize: {400, 328}"}) {
    expected.emplace_back(line);
  }
  EXPECT_EQ(window.messageLog()->lines(), expected);
  // The frame's limits are the lock's; the widget's own are the content's.
  EXPECT_EQ(window.minSize(), (appkit::NSSize{400, 328}));
  EXPECT_EQ(window.maxSize(), (appkit::NSSize{400, 328}));
}

class CollectionBehaviorTest : public LockTest,
                               public ::testing::WithParamInterface<appkit::NSWindowCollectionBehavior> {};

// The lock must clear one bit and not assign a fixed value. For example, primary, managed and
// auxiliary together are 0x184 and must become 0x104.
TEST_P(CollectionBehaviorTest, ClearsFullScreenPrimaryAndKeepsEveryOtherBit) {
  NSWindow window = makeWindow();
  window.setCollectionBehavior(GetParam());
  LockBrowserWindowFrame(window, view_);
  EXPECT_EQ(window.collectionBehavior(), GetParam() & ~appkit::NSWindowCollectionBehaviorFullScreenPrimary);
}

// The default value 0 must stay 0, primary alone must become 0, and the value with all 64 bits set
// shows that no bit other than primary is touched.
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
  // Keeps a reference to the view, which must outlive the observer. Reading the view at the time
  // of the call records the states in between, which the final permissions can't show.
  explicit SnapshotObserver(const BrowserView& view) : view_(view) {}
  void OnWidgetSizeConstraintsChanged(views::Widget*) override {
    seen.push_back({.resize = view_.CanResize(),
                    .maximize = view_.CanMaximize(),
                    .fullscreen = view_.CanFullscreen(),
                    .minimize = view_.CanMinimize()});
  }
  std::vector<Permissions> seen;

 private:
  const BrowserView& view_;
};

// One starting state and the snapshots expected from it.
struct PermissionCase {
  const char* name;
  bool with_widget;
  Permissions before;
  // One snapshot for each real change, taken just after it. From all on, the flags fall from left
  // to right; permissions that are already off add no entry, and without a widget the list is
  // empty.
  std::vector<Permissions> notifications;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class PermissionTest : public LockTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, TurnsThemOffInOrderNotifyingForEachChangeWhileTheWidgetExists) {
  const PermissionCase& c = GetParam();
  // Done before the widget exists, so the observer doesn't record the setup.
  setPermissions(c.before);
  NSWindow window = makeWindow();
  // Optional, so that the same body can run with and without a widget. It is declared after the
  // window and is therefore destroyed before it.
  std::optional<views::Widget> widget;
  SnapshotObserver observer(view_);
  if (c.with_widget) {
    widget.emplace(view_);
    widget->AddObserver(&observer);
    widget->SetNativeWindow(&window);
  }

  LockBrowserWindowFrame(window, view_);

  EXPECT_EQ(observer.seen, c.notifications);
  // Holds in the cases without a widget too: the permissions belong to the view, and the widget
  // only passes changes on.
  EXPECT_EQ(permissions(), kAllOff);
  if (widget) {
    // However often the limits were applied again, the window ends with
    // no resize, zoom or full screen.
    EXPECT_EQ(window.styleMask() & appkit::NSWindowStyleMaskResizable, 0u);
    EXPECT_FALSE(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled());
    EXPECT_EQ(window.collectionBehavior() & appkit::NSWindowCollectionBehaviorFullScreenPrimary, 0u);
    // The observer is declared after the widget and so is destroyed first. Without this call the
    // widget would be left with a pointer to a dead object.
    widget->RemoveObserver(&observer);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionTest,
    ::testing::Values(
        PermissionCase{.name = "AllTrueWithWidget", .with_widget = true, .before = kAllOn,
                       .notifications = {{.resize = false, .maximize = true, .fullscreen = true, .minimize = true},
                                         {.resize = false, .maximize = false, .fullscreen = true, .minimize = true},
                                         {.resize = false, .maximize = false, .fullscreen = false, .minimize = true},
                                         kAllOff}},
        PermissionCase{.name = "AllFalseWithWidget", .with_widget = true, .before = kAllOff, .notifications = {}},
        PermissionCase{.name = "AllTrueWithoutWidget", .with_widget = false, .before = kAllOn, .notifications = {}},
        PermissionCase{.name = "MaximizeAndMinimizeOnly", .with_widget = true,
                       .before = {.resize = false, .maximize = true, .fullscreen = false, .minimize = true},
                       .notifications = {{.resize = false, .maximize = false, .fullscreen = false, .minimize = true},
                                         kAllOff}}),
    test_support::CaseName());
// clang-format on

struct FrameCase {
  const char* name;
  appkit::NSRect content;
  appkit::NSWindowStyleMask style;
  // The expected minimum and maximum size, or nullopt when neither setter may be called.
  std::optional<appkit::NSSize> limits;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameLimitTest : public LockTest, public ::testing::WithParamInterface<FrameCase> {};

// Minimum and maximum are set to the same size, which pins the window. For a frame with no area
// the step is left out, since limits of zero width or height would be meaningless.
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

// What counts is the frame, not the content. A titled 10 by 0 content area has a 10 by 28 frame
// and gets limits, whereas 0 by 100 still has no width and gets none. The borderless window gains
// no title bar, so its empty content stays an empty frame. The origin, such as 50, 60, plays no
// part.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameLimitTest,
    ::testing::Values(
        FrameCase{"Placeholder", appkit::NSMakeRect(0, 0, 1, 1), kTitledClosable, appkit::NSSize{1, 29}},
        FrameCase{"TitleBarIncluded", appkit::NSMakeRect(50, 60, 640, 480), kTitledClosable, appkit::NSSize{640, 508}},
        FrameCase{"BorderlessEmpty", appkit::NSMakeRect(0, 0, 0, 0), appkit::NSWindowStyleMaskBorderless, std::nullopt},
        FrameCase{"NoWidth", appkit::NSMakeRect(0, 0, 0, 100), kTitledClosable, std::nullopt},
        FrameCase{"NoHeightButTitleBar", appkit::NSMakeRect(0, 0, 10, 0), kTitledClosable, appkit::NSSize{10, 28}}),
    test_support::CaseName());

// Two independent ways for a step to be impossible: the style decides whether there are buttons,
// and the setters decide which optional selectors are answered.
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
  setPermissions(kAllOn);
  // A missing button or selector has to be passed over quietly; an exception here would leave the
  // later steps undone.
  ASSERT_NO_THROW(LockBrowserWindowFrame(window, view_));

  const appkit::MessageLog& log = *window.messageLog();
  // The expected buttons depend on the titled bit alone. Both exist for style 0x3, although it has
  // neither the miniaturizable nor the resizable bit.
  const bool buttons = (c.style & appkit::NSWindowStyleMaskTitled) != 0;
  // Two, because each of the two buttons is hidden once and disabled once.
  EXPECT_EQ(log.count("setHidden:"), buttons ? 2u : 0u);
  EXPECT_EQ(log.count("setEnabled:"), buttons ? 2u : 0u);
  EXPECT_EQ(log.count("setCollectionBehavior:"), c.setters.setCollectionBehavior ? 1u : 0u);
  // The read belongs to the same step as the write, so it is skipped too when the setter is
  // missing.
  EXPECT_EQ(log.count("collectionBehavior"), c.setters.setCollectionBehavior ? 1u : 0u);
  EXPECT_EQ(log.count("setMovable:"), c.setters.setMovable ? 1u : 0u);
  EXPECT_EQ(log.count("setMovableByWindowBackground:"), c.setters.setMovableByWindowBackground ? 1u : 0u);
  EXPECT_EQ(log.count("setShowsResizeIndicator:"), c.setters.setShowsResizeIndicator ? 1u : 0u);
  // The question is put for all four optional setters whatever the earlier answers were, so one
  // missing selector doesn't end the sequence.
  EXPECT_EQ(log.count("respondsToSelector:"), 4u);
  // The steps every window takes still ran.
  EXPECT_EQ(permissions(), kAllOff);
  // Borderless windows get limits as well, because their 300 by 200 frame is not empty.
  EXPECT_EQ(log.count("setMinSize:"), 1u);
  EXPECT_EQ(log.count("setMaxSize:"), 1u);
}

// Takes a pointer to the member to switch off and leaves the others on, so
// allBut(&Setters::setMovable) describes a window where only the setMovable: step drops out.
appkit::OptionalWindowSetters allBut(bool appkit::OptionalWindowSetters::*missing) {
  appkit::OptionalWindowSetters setters = appkit::OptionalWindowSetters::all();
  setters.*missing = false;
  return setters;
}

using Setters = appkit::OptionalWindowSetters;
// Covers each optional setter missing alone, all of them missing, and no buttons with and without
// the setters, so a skipped step can't hide behind another one.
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
