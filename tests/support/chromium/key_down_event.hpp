#pragma once

#include "platform/appkit/event.hpp"
#include "platform/chromium/menus/accelerator.hpp"
#include "platform/chromium/menus/us_key_layout.hpp"

#include <stdexcept>

namespace test_support {

// The key-down event a person makes by pressing the accelerator's key with
// its modifiers on a US keyboard, as the window server reports it: the
// character the key types (its shifted one while Shift is held) and every
// modifier held, Shift included.
inline appkit::NSEvent KeyDownEventFor(const ui::Accelerator& accelerator) {
  const ui::UsLayoutKey* key = ui::FindUsLayoutKey(accelerator.key_code());
  if (key == nullptr) throw std::invalid_argument("the US layout has no such key");
  appkit::NSEventModifierFlags flags = 0;
  const int modifiers = accelerator.modifiers();
  if (modifiers & ui::EF_SHIFT_DOWN) flags |= appkit::NSEventModifierFlagShift;
  if (modifiers & ui::EF_CONTROL_DOWN) flags |= appkit::NSEventModifierFlagControl;
  if (modifiers & ui::EF_ALT_DOWN) flags |= appkit::NSEventModifierFlagOption;
  if (modifiers & ui::EF_COMMAND_DOWN) flags |= appkit::NSEventModifierFlagCommand;
  if (modifiers & ui::EF_FUNCTION_DOWN) flags |= appkit::NSEventModifierFlagFunction;
  const char16_t typed = accelerator.IsShiftDown() ? key->shifted : key->unshifted;
  return appkit::NSEvent::keyDown(appkit::NSString(1, typed), flags);
}

}  // namespace test_support
