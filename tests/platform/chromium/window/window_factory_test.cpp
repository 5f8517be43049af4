/*
 * Checks the window factory through the messages a new window has logged. Each case pairs creation
 * parameters with the complete, ordered transcript expected: the init call with its class name,
 * style mask and 1 by 1 placeholder frame, then the release setting, then one line for each flag
 * that is on. The single test body runs once per case, so a changed order, argument or class name
 * shows up as a transcript mismatch.
 */
#include "platform/chromium/window/window_factory.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using views::NativeWidgetMacNSWindowClass;
using views::NativeWidgetNSWindowParams;

struct FactoryCase {
  const char* name;
  NativeWidgetNSWindowParams params;
  std::vector<std::string> transcript;
};

// gtest finds this overload by argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.name; }

class WindowFactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(WindowFactoryTest, MakesTheClassOnThePlaceholderThenAppliesTheFlags) {
  auto window = views::CreateNativeWidgetNSWindow(GetParam().params);
  // Whole lists are compared, so a message too many fails just as a missing one does: a flag left
  // false must send nothing. OverlayTitleHidden, for example, expects the two fixed lines,
  // setTitleVisibility and no more.
  EXPECT_EQ(window->messageLog()->lines(), GetParam().transcript);
  // The placeholder width is still in place at the end, so applying the flags has not resized the
  // window.
  EXPECT_EQ(window->frame().size.width, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Params, WindowFactoryTest,
    ::testing::Values(
        FactoryCase{"DefaultNoFlags",
                    {.window_class = NativeWidgetMacNSWindowClass::kDefault, .style_mask = 0xF},
                    {"NativeWidgetMacNSWindow initWithContentRect:styleMask:backing:defer: {{0, 0}, {1, 1}} 0xf 2 NO",
                     "NativeWidgetMacNSWindow setReleasedWhenClosed: NO"}},
        FactoryCase{
            "BrowserAllFlags",
            {.window_class = NativeWidgetMacNSWindowClass::kBrowser,
             .style_mask = 0x8003,
             .titlebar_appears_transparent = true,
             .window_title_hidden = true,
             .animation_enabled = true},
            {"BrowserNativeWidgetWindow initWithContentRect:styleMask:backing:defer: {{0, 0}, {1, 1}} 0x8003 2 NO",
             "BrowserNativeWidgetWindow setReleasedWhenClosed: NO",
             "BrowserNativeWidgetWindow setTitlebarAppearsTransparent: YES",
             "BrowserNativeWidgetWindow setTitleVisibility: 1", "BrowserNativeWidgetWindow setAnimationBehavior: 3"}},
        FactoryCase{
            "FramelessAnimated",
            {.window_class = NativeWidgetMacNSWindowClass::kFrameless, .style_mask = 0x8009, .animation_enabled = true},
            {"NativeWidgetMacFramelessNSWindow initWithContentRect:styleMask:backing:defer: {{0, 0}, {1, 1}} "
             "0x8009 2 NO",
             "NativeWidgetMacFramelessNSWindow setReleasedWhenClosed: NO",
             "NativeWidgetMacFramelessNSWindow setAnimationBehavior: 3"}},
        FactoryCase{
            "OverlayTitleHidden",
            {.window_class = NativeWidgetMacNSWindowClass::kOverlay, .style_mask = 0, .window_title_hidden = true},
            {"NativeWidgetMacOverlayNSWindow initWithContentRect:styleMask:backing:defer: {{0, 0}, {1, 1}} 0x0 2 NO",
             "NativeWidgetMacOverlayNSWindow setReleasedWhenClosed: NO",
             "NativeWidgetMacOverlayNSWindow setTitleVisibility: 1"}}),
    test_support::CaseName());

}  // namespace
