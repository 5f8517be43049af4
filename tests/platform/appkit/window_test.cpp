/*
 * Checks the window class modelled on AppKit's NSWindow: which style masks give it title bar
 * buttons, how its frame follows from the content rectangle, what it writes to its message log and
 * how it answers for setters it was built without. Tables of cases drive the button and frame
 * suites, and the setter suite runs once per selector. Windows are local to the test bodies, so
 * nothing carries over from one test to the next. The log comparison is exact, which makes every
 * call on the window or its button part of what is checked there.
 */
#include "platform/appkit/window.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using appkit::NSWindow;

// One flag covers all three buttons, so a row cannot describe a style that has only some of them.
struct ButtonCase {
  const char* name;
  appkit::NSWindowStyleMask style;
  bool hasButtons;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class StandardButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(StandardButtonTest, TitledWindowsHaveTheThreeButtonsOthersNone) {
  NSWindow window(appkit::NSMakeRect(0, 0, 100, 100), GetParam().style, appkit::NSBackingStoreBuffered, false);
  for (auto kind : {appkit::NSWindowCloseButton, appkit::NSWindowMiniaturizeButton, appkit::NSWindowZoomButton}) {
    // The pointer is reduced to a bool so that one comparison serves both kinds of row; the
    // streamed kind tells which button failed.
    EXPECT_EQ(window.standardWindowButton(kind) != nullptr, GetParam().hasButtons) << kind;
  }
}

// The titled bit alone decides: "Titled" expects a close button although the closable bit is not
// set, and "FullSizeOnly" expects none although its mask is not borderless.
INSTANTIATE_TEST_SUITE_P(
    Styles, StandardButtonTest,
    ::testing::Values(ButtonCase{"Borderless", appkit::NSWindowStyleMaskBorderless, false},
                      ButtonCase{"FullSizeOnly", appkit::NSWindowStyleMaskFullSizeContentView, false},
                      ButtonCase{"Titled", appkit::NSWindowStyleMaskTitled, true},
                      ButtonCase{"TitledClosable", appkit::NSWindowStyleMaskTitled | appkit::NSWindowStyleMaskClosable,
                                 true}),
    test_support::CaseName());

TEST(Window, ButtonMessagesGoToTheWindowsLogInOrder) {
  NSWindow window(appkit::NSMakeRect(0, 0, 10, 10), appkit::NSWindowStyleMaskTitled, appkit::NSBackingStoreBuffered,
                  false);
  // Drops whatever was logged before this point, because the comparison at the end matches the
  // whole log and not just its tail.
  window.messageLog()->clear();
  appkit::NSButton* zoom = window.standardWindowButton(appkit::NSWindowZoomButton);
  ASSERT_NE(zoom, nullptr);
  zoom->setEnabled(false);
  window.setMovable(false);
  // This query is logged as well and supplies the fourth expected line, so it has to stay ahead of
  // the comparison.
  EXPECT_FALSE(zoom->isEnabled());
  // Button calls and window calls land in the same log, interleaved as they were made. The 2 is
  // the zoom button's kind, and false is written as NO.
  EXPECT_EQ(window.messageLog()->lines(),
            (std::vector<std::string>{"NSWindow standardWindowButton: 2", "zoomButton setEnabled: NO",
                                      "NSWindow setMovable: NO", "zoomButton isEnabled"}));
}

struct FrameCase {
  const char* name;
  appkit::NSRect content;
  appkit::NSWindowStyleMask style;
  appkit::NSRect frame;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

// The title bar adds to the height only. A titled 1 by 1 content gives a frame 1 wide and 1 +
// kTitleBarHeight high at the same origin, while the borderless 7 by 8 content at (5, 6) is its
// own frame.
TEST_P(FrameTest, FrameIsTheContentPlusTheTitleBar) {
  NSWindow window(GetParam().content, GetParam().style, appkit::NSBackingStoreBuffered, false);
  EXPECT_EQ(window.frame(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FrameTest,
    ::testing::Values(FrameCase{"Titled", appkit::NSMakeRect(0, 0, 1, 1), appkit::NSWindowStyleMaskTitled,
                                appkit::NSMakeRect(0, 0, 1, 1 + appkit::kTitleBarHeight)},
                      FrameCase{"Borderless", appkit::NSMakeRect(5, 6, 7, 8), appkit::NSWindowStyleMaskBorderless,
                                appkit::NSMakeRect(5, 6, 7, 8)}),
    test_support::CaseName());

TEST(Geometry, EmptyRectHasNoWidthOrNoHeight) {
  EXPECT_TRUE(appkit::NSIsEmptyRect(appkit::NSMakeRect(0, 0, 0, 0)));
  EXPECT_TRUE(appkit::NSIsEmptyRect(appkit::NSMakeRect(3, 3, 0, 10)));
  // A negative size counts as empty too, so the rule is "zero or less" and not "equal to zero".
  // The next check shows that a negative origin has no bearing on it.
  EXPECT_TRUE(appkit::NSIsEmptyRect(appkit::NSMakeRect(3, 3, 10, -1)));
  EXPECT_FALSE(appkit::NSIsEmptyRect(appkit::NSMakeRect(-3, -3, 1, 1)));
}

class OptionalSetterTest : public ::testing::TestWithParam<appkit::WindowSelector> {};

// Turns a selector value into the matching call. The arguments are arbitrary, since callers only
// look at whether the call throws. There is no default branch, so a new enumerator needs its own
// case or nothing is sent for it.
void send(NSWindow& window, appkit::WindowSelector selector) {
  switch (selector) {
    case appkit::WindowSelector::setCollectionBehavior:
      window.setCollectionBehavior(0);
      break;
    case appkit::WindowSelector::setMovable:
      window.setMovable(false);
      break;
    case appkit::WindowSelector::setMovableByWindowBackground:
      window.setMovableByWindowBackground(false);
      break;
    case appkit::WindowSelector::setShowsResizeIndicator:
      window.setShowsResizeIndicator(false);
      break;
  }
}

TEST_P(OptionalSetterTest, AWindowKindWithoutTheSetterSaysSoAndRejectsIt) {
  // Built without the setters argument, this window has to offer each of the four setters; it is
  // the control for the one below.
  NSWindow full(appkit::NSMakeRect(0, 0, 10, 10), appkit::NSWindowStyleMaskTitled, appkit::NSBackingStoreBuffered,
                false);
  EXPECT_TRUE(full.respondsToSelector(GetParam()));
  EXPECT_NO_THROW(send(full, GetParam()));

  // Starting from the full set and clearing a single flag makes the second window differ from the
  // first in exactly the setter under test.
  appkit::OptionalWindowSetters setters = appkit::OptionalWindowSetters::all();
  switch (GetParam()) {
    case appkit::WindowSelector::setCollectionBehavior:
      setters.setCollectionBehavior = false;
      break;
    case appkit::WindowSelector::setMovable:
      setters.setMovable = false;
      break;
    case appkit::WindowSelector::setMovableByWindowBackground:
      setters.setMovableByWindowBackground = false;
      break;
    case appkit::WindowSelector::setShowsResizeIndicator:
      setters.setShowsResizeIndicator = false;
      break;
  }
  NSWindow lacking(appkit::NSMakeRect(0, 0, 10, 10), appkit::NSWindowStyleMaskTitled, appkit::NSBackingStoreBuffered,
                   false, setters);
  EXPECT_FALSE(lacking.respondsToSelector(GetParam()));
  // The query and the call must agree: a setter that respondsToSelector denies has to throw when
  // it is called anyway.
  EXPECT_THROW(send(lacking, GetParam()), appkit::UnrecognizedSelector);
  // Only the one setter is missing.
  for (auto other :
       {appkit::WindowSelector::setCollectionBehavior, appkit::WindowSelector::setMovable,
        appkit::WindowSelector::setMovableByWindowBackground, appkit::WindowSelector::setShowsResizeIndicator}) {
    if (other != GetParam()) {
      EXPECT_TRUE(lacking.respondsToSelector(other));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Setters, OptionalSetterTest,
                         ::testing::Values(appkit::WindowSelector::setCollectionBehavior,
                                           appkit::WindowSelector::setMovable,
                                           appkit::WindowSelector::setMovableByWindowBackground,
                                           appkit::WindowSelector::setShowsResizeIndicator),
                         [](const auto& p) {
                           // GoogleTest takes only letters, digits and underscores in a test name,
                           // so the colon that ends the selector is dropped: "setMovable:" becomes
                           // "setMovable".
                           std::string name = appkit::selectorName(p.param);
                           name.pop_back();
                           return name;
                         });

}  // namespace
