/*
 * Translates modifier sets between the two flag systems through one table of pairs, so both
 * directions agree by construction.
 */
#include "platform/chromium/menus/cocoa_event_flags.hpp"

#include "platform/chromium/menus/event_flags.hpp"

namespace ui {
namespace {

// A new modifier needs just a row here; both loops pick it up.
constexpr struct {
  int event_flag;
  appkit::NSEventModifierFlags modifier_flag;
} kFlags[] = {
    {EF_SHIFT_DOWN, appkit::NSEventModifierFlagShift},       {EF_CONTROL_DOWN, appkit::NSEventModifierFlagControl},
    {EF_ALT_DOWN, appkit::NSEventModifierFlagOption},        {EF_COMMAND_DOWN, appkit::NSEventModifierFlagCommand},
    {EF_FUNCTION_DOWN, appkit::NSEventModifierFlagFunction},
};

}  // namespace

// Tests each pair and joins the matches: EF_SHIFT_DOWN with EF_COMMAND_DOWN gives the Shift and
// Command flags. Bits without a row are dropped, and 0 gives 0.
appkit::NSEventModifierFlags ModifierFlagsFromEventFlags(int event_flags) {
  appkit::NSEventModifierFlags modifier_flags = 0;
  for (const auto& [event_flag, modifier_flag] : kFlags) {
    if ((event_flags & event_flag) != 0) modifier_flags |= modifier_flag;
  }
  return modifier_flags;
}

// Drops flags without a row as well, so a round trip from AppKit keeps the five listed modifiers
// and nothing else.
int EventFlagsFromModifierFlags(appkit::NSEventModifierFlags modifier_flags) {
  int event_flags = EF_NONE;
  for (const auto& [event_flag, modifier_flag] : kFlags) {
    if ((modifier_flags & modifier_flag) != 0) event_flags |= event_flag;
  }
  return event_flags;
}

}  // namespace ui
