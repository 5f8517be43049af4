/*
 * Checks which native window a browser frame creates for each browser kind and whether that window
 * ends up locked. Each table row pairs browser parameters with the expected window class, style
 * and flags. The fixture builds the browser, view, widget and frame from that row, and the test
 * body reads the creation parameters before it initialises the native widget. After that it judges
 * the result twice, from the window's message log (which calls were made, and in what order) and
 * from the final state of window and view. A separate test changes the fullscreen preference after
 * the lock and checks that the window stays restricted.
 */
#include "platform/chromium/window/browser_frame_mac.hpp"
#include "platform/chromium/window/window_factory.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using views::NativeWidgetMacNSWindowClass;

// One row of the table. The three flags default to false, so a row names only those it expects to
// be true, and a missing flag is still checked as an expected absence.
struct KindCase {
  const char* name;
  Browser::CreateParams browser;
  NativeWidgetMacNSWindowClass window_class;
  const char* class_name;
  // The style mask expected at creation, before a lock can clear bits from it.
  appkit::NSWindowStyleMask style;
  bool transparent_title_bar = false;
  bool title_hidden = false;
  // Whether the lock is expected to run. It is kept apart from window_class because the two don't
  // go together: the picture-in-picture web app is locked but has the frameless class.
  bool locked = false;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw contents of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Formats a mask the way the message log writes it, in lower case and without leading zeros:
// 0x8003 gives "0x8003" and 0xF gives "0xf". The cast makes the argument match %llx whatever the
// width of the mask type.
std::string hex(appkit::NSWindowStyleMask mask) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(mask));
  return text;
}

// Returns the position of the first line that starts with the prefix, or -1 if there is none.
// Callers use both meanings: ">= 0" asks whether a message was sent, and comparing two results
// asks which came first.
std::ptrdiff_t indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  // rfind with position 0 can match only at the start of the line, so this is a starts-with test.
  // The colon in a prefix matters: "setMovable:" does not match "setMovableByWindowBackground:".
  const auto found =
      std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  return found == lines.end() ? -1 : found - lines.begin();
}

// Holds the whole chain for one case. Members are initialised in declaration order and each takes
// earlier ones as arguments, so reordering them would pass objects that are not yet constructed.
class BrowserWindowKindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  Browser browser_{GetParam().browser};
  FullscreenAllowedPref fullscreenAllowed_{true};
  BrowserView view_{browser_, fullscreenAllowed_};
  views::Widget widget_{view_};
  BrowserFrameMac frame_{widget_, view_};
};

TEST_P(BrowserWindowKindTest, ParametersLockAndTouchBarFollowTheBrowser) {
  const KindCase& c = GetParam();

  views::NativeWidgetNSWindowParams params;
  // Asks for the parameters directly, before any window exists, so that a wrong choice shows up
  // here and not only through its effects on the window.
  frame_.PopulateCreateWindowParams({}, &params);
  EXPECT_EQ(params.window_class, c.window_class);
  EXPECT_EQ(params.style_mask, c.style);
  EXPECT_EQ(params.titlebar_appears_transparent, c.transparent_title_bar);
  EXPECT_EQ(params.window_title_hidden, c.title_hidden);
  EXPECT_TRUE(params.animation_enabled);
  // The kinds the change leaves alone get exactly the platform's window.
  if (c.window_class != NativeWidgetMacNSWindowClass::kBrowser) {
    views::NativeWidgetNSWindowParams platform;
    // The same request without the edits. Comparing the whole struct also catches a change to a
    // field that the checks above don't name.
    frame_.PopulateCreateWindowParamsUnedited({}, &platform);
    EXPECT_TRUE(params == platform);
  }

  // From here on the window exists. The log checked below covers its life from the init message up
  // to the point where it has its real bounds.
  frame_.InitNativeWidget({appkit::NSMakeRect(100, 100, 800, 600)});
  NativeWidgetMacNSWindow& window = *frame_.GetNSWindow();
  const std::vector<std::string> lines = window.messageLog()->lines();
  const std::string name = c.class_name;
  // Must stop the test on failure, because front() on an empty vector is undefined behaviour.
  ASSERT_FALSE(lines.empty());
  // The window is born with a 1 by 1 placeholder rectangle, not with the 800 by 600 bounds passed
  // in. The 2 is the buffered backing store and NO means that creation is not deferred.
  EXPECT_EQ(lines.front(),
            name + " initWithContentRect:styleMask:backing:defer: {{0, 0}, {1, 1}} " + hex(c.style) + " 2 NO");
  EXPECT_EQ(window.className(), name);
  // Both sides are booleans, so a row with the flag off fails if the message was sent, just as a
  // row with the flag on fails if it was not.
  EXPECT_EQ(indexOf(lines, name + " setTitlebarAppearsTransparent: YES") >= 0, c.transparent_title_bar);
  // Visibility 1 is AppKit's hidden title.
  EXPECT_EQ(indexOf(lines, name + " setTitleVisibility: 1") >= 0, c.title_hidden);
  // Behaviour 3 is AppKit's document window animation, expected for every kind.
  EXPECT_GE(indexOf(lines, name + " setAnimationBehavior: 3"), 0);

  // The touch-bar delegate, on every window, after the lock when it ran.
  ASSERT_NE(frame_.touch_bar_delegate(), nullptr);
  EXPECT_EQ(window.windowTouchBarDelegate(), frame_.touch_bar_delegate());
  EXPECT_EQ(frame_.touch_bar_delegate()->browser(), &browser_);
  EXPECT_EQ(frame_.touch_bar_delegate()->window(), &window);
  const std::ptrdiff_t touchBar = indexOf(lines, name + " setWindowTouchBarDelegate:");
  // For a locked window the delegate must come after setMaxSize:, the lock's last message to the
  // window. For an unlocked one that search gives -1, so the check only requires that the delegate
  // was set at all.
  EXPECT_GT(touchBar, indexOf(lines, name + " setMaxSize:"));

  // Whether the lock ran, seen from the window and the view.
  EXPECT_EQ(indexOf(lines, name + " setMovable: NO") >= 0, c.locked);
  EXPECT_EQ(view_.CanResize(), !c.locked);
  EXPECT_EQ(view_.CanMaximize(), !c.locked);
  EXPECT_EQ(view_.CanFullscreen(), !c.locked);
  EXPECT_EQ(view_.CanMinimize(), !c.locked);
  // The buttons are dereferenced without a null check. That works because all three creation
  // styles contain the titled bit 1, even the frameless one (0x8009).
  EXPECT_EQ(window.standardWindowButton(appkit::NSWindowMiniaturizeButton)->isHidden(), c.locked);
  EXPECT_EQ(window.standardWindowButton(appkit::NSWindowZoomButton)->isHidden(), c.locked);
  EXPECT_EQ(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled(), !c.locked);
  EXPECT_EQ(window.isMovable(), !c.locked);
  // 8 is the resizable bit. The browser style 0x8003 never has it, the default style 0xF keeps it,
  // and 0x8009 keeps it for plain picture-in-picture but loses it to the lock in the web app case.
  EXPECT_EQ((window.styleMask() & appkit::NSWindowStyleMaskResizable) != 0, (c.style & 8) != 0 && !c.locked);
  EXPECT_EQ((window.collectionBehavior() & appkit::NSWindowCollectionBehaviorFullScreenPrimary) != 0, !c.locked);
  // The bounds given to InitNativeWidget are the window's frame, title bar included, and they are
  // applied in full even where the lock has set a much smaller maximum size.
  EXPECT_EQ(window.frame(), appkit::NSMakeRect(100, 100, 800, 600));
  if (c.locked) {
    // The limits were taken once, from the placeholder frame of the new
    // window, and stay when the window gets its real bounds.
    const appkit::NSSize placeholder = {views::kPlaceholderContentRect.size.width,
                                        views::kPlaceholderContentRect.size.height + appkit::kTitleBarHeight};
    // With the 1 by 1 placeholder, the limit is 1 wide and one point taller than the title bar.
    EXPECT_EQ(window.minSize(), placeholder);
    EXPECT_EQ(window.maxSize(), placeholder);
  } else {
    // count takes the bare selector, without the class name that starts each log line.
    EXPECT_EQ(window.messageLog()->count("setMinSize:"), 0u);
    EXPECT_EQ(window.messageLog()->count("setMaxSize:"), 0u);
  }
}

// Titled and closable (0x3) plus full-size content view (0x8000); neither miniaturizable (4) nor
// resizable (8).
constexpr appkit::NSWindowStyleMask kBrowserStyle = 0x8003;
// Titled, closable, miniaturizable and resizable: 1 + 2 + 4 + 8.
constexpr appkit::NSWindowStyleMask kDefaultStyle = 0xF;
// Titled (1), resizable (8) and full-size content view (0x8000).
constexpr appkit::NSWindowStyleMask kFramelessStyle = 0x8009;
constexpr auto kBrowserClass = NativeWidgetMacNSWindowClass::kBrowser;
constexpr auto kDefaultClass = NativeWidgetMacNSWindowClass::kDefault;
constexpr auto kFramelessClass = NativeWidgetMacNSWindowClass::kFrameless;

// The rows follow a pattern. Normal browsers get the browser class with or without a web app,
// while app and app popup browsers get it only with one. Picture-in-picture stays frameless either
// way. The lock is expected for normal browsers and for every web app row, and the hidden title
// for web apps in the browser class.
INSTANTIATE_TEST_SUITE_P(Browsers, BrowserWindowKindTest,
                         ::testing::Values(KindCase{.name = "Normal",
                                                    .browser = {.type = Browser::TYPE_NORMAL},
                                                    .window_class = kBrowserClass,
                                                    .class_name = "BrowserNativeWidgetWindow",
                                                    .style = kBrowserStyle,
                                                    .transparent_title_bar = true,
                                                    .locked = true},
                                           KindCase{.name = "NormalWebApp",
                                                    .browser = {.type = Browser::TYPE_NORMAL, .web_app = true},
                                                    .window_class = kBrowserClass,
                                                    .class_name = "BrowserNativeWidgetWindow",
                                                    .style = kBrowserStyle,
                                                    .transparent_title_bar = true,
                                                    .title_hidden = true,
                                                    .locked = true},
                                           KindCase{.name = "AppWebApp",
                                                    .browser = {.type = Browser::TYPE_APP, .web_app = true},
                                                    .window_class = kBrowserClass,
                                                    .class_name = "BrowserNativeWidgetWindow",
                                                    .style = kBrowserStyle,
                                                    .transparent_title_bar = true,
                                                    .title_hidden = true,
                                                    .locked = true},
                                           KindCase{.name = "AppPopupWebApp",
                                                    .browser = {.type = Browser::TYPE_APP_POPUP, .web_app = true},
                                                    .window_class = kBrowserClass,
                                                    .class_name = "BrowserNativeWidgetWindow",
                                                    .style = kBrowserStyle,
                                                    .transparent_title_bar = true,
                                                    .title_hidden = true,
                                                    .locked = true},
                                           KindCase{.name = "Popup",
                                                    .browser = {.type = Browser::TYPE_POPUP},
                                                    .window_class = kDefaultClass,
                                                    .class_name = "NativeWidgetMacNSWindow",
                                                    .style = kDefaultStyle},
                                           KindCase{.name = "App",
                                                    .browser = {.type = Browser::TYPE_APP},
                                                    .window_class = kDefaultClass,
                                                    .class_name = "NativeWidgetMacNSWindow",
                                                    .style = kDefaultStyle},
                                           KindCase{.name = "AppPopup",
                                                    .browser = {.type = Browser::TYPE_APP_POPUP},
                                                    .window_class = kDefaultClass,
                                                    .class_name = "NativeWidgetMacNSWindow",
                                                    .style = kDefaultStyle},
                                           KindCase{.name = "DevTools",
                                                    .browser = {.type = Browser::TYPE_DEVTOOLS},
                                                    .window_class = kDefaultClass,
                                                    .class_name = "NativeWidgetMacNSWindow",
                                                    .style = kDefaultStyle},
                                           KindCase{.name = "PictureInPicture",
                                                    .browser = {.type = Browser::TYPE_PICTURE_IN_PICTURE},
                                                    .window_class = kFramelessClass,
                                                    .class_name = "NativeWidgetMacFramelessNSWindow",
                                                    .style = kFramelessStyle},
                                           KindCase{
                                               .name = "PictureInPictureWebApp",
                                               .browser = {.type = Browser::TYPE_PICTURE_IN_PICTURE, .web_app = true},
                                               .window_class = kFramelessClass,
                                               .class_name = "NativeWidgetMacFramelessNSWindow",
                                               .style = kFramelessStyle,
                                               .locked = true}),
                         test_support::CaseName());

// The view listens to the preference even after the lock, so its own answer about full screen can
// turn true again. The window must not follow it.
TEST(BrowserWindowLock, LaterFullscreenSettingChangesReachOnlyCanFullscreen) {
  Browser browser({Browser::TYPE_NORMAL});
  FullscreenAllowedPref fullscreenAllowed(true);
  BrowserView view(browser, fullscreenAllowed);
  views::Widget widget(view);
  BrowserFrameMac frame(widget, view);
  frame.InitNativeWidget({});
  // The preference starts as true, so it has to pass through false for the second call to be a
  // real change.
  fullscreenAllowed.SetValue(false);
  fullscreenAllowed.SetValue(true);
  EXPECT_TRUE(view.CanFullscreen());
  EXPECT_FALSE(view.CanResize());
  EXPECT_FALSE(view.CanMaximize());
  EXPECT_FALSE(view.CanMinimize());
  // The re-applied limits still give no resize, zoom or full screen.
  appkit::NSWindow& window = *frame.GetNSWindow();
  EXPECT_EQ(window.styleMask() & appkit::NSWindowStyleMaskResizable, 0u);
  EXPECT_FALSE(window.standardWindowButton(appkit::NSWindowZoomButton)->isEnabled());
  // The view now allows full screen but still forbids resizing, and the window's full-screen bit
  // stays off.
  EXPECT_EQ(window.collectionBehavior() & appkit::NSWindowCollectionBehaviorFullScreenPrimary, 0u);
  // And the frame keeps the limits the lock gave it.
  const appkit::NSSize placeholder = {views::kPlaceholderContentRect.size.width,
                                      views::kPlaceholderContentRect.size.height + appkit::kTitleBarHeight};
  EXPECT_EQ(window.minSize(), placeholder);
  EXPECT_EQ(window.maxSize(), placeholder);
}

}  // namespace
