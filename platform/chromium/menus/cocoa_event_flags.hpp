#pragma once

#include "platform/appkit/event.hpp"

namespace ui {

// An accelerator's modifiers (`EventFlags`) as AppKit's modifier flags, and
// back: Shift, Control, Option (Alt), Command and Function, one for one.
appkit::NSEventModifierFlags ModifierFlagsFromEventFlags(int event_flags);
int EventFlagsFromModifierFlags(appkit::NSEventModifierFlags modifier_flags);

}  // namespace ui
