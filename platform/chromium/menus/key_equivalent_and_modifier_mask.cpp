#include "platform/chromium/menus/key_equivalent_and_modifier_mask.hpp"

#include "platform/chromium/menus/us_key_layout.hpp"

namespace {

constexpr struct {
  int flag;
  appkit::NSEventModifierFlags mask;
} kModifiers[] = {
    {ui::EF_SHIFT_DOWN, appkit::NSEventModifierFlagShift},
    {ui::EF_CONTROL_DOWN, appkit::NSEventModifierFlagControl},
    {ui::EF_ALT_DOWN, appkit::NSEventModifierFlagOption},
    {ui::EF_COMMAND_DOWN, appkit::NSEventModifierFlagCommand},
    {ui::EF_FUNCTION_DOWN, appkit::NSEventModifierFlagFunction},
};

}  // namespace

KeyEquivalentAndModifierMask::KeyEquivalentAndModifierMask(const ui::Accelerator& accelerator) {
  for (const auto& [flag, mask] : kModifiers) {
    if ((accelerator.modifiers() & flag) != 0) modifier_mask_ |= mask;
  }
  const ui::UsLayoutKey* key = ui::FindUsLayoutKey(accelerator.key_code());
  if (key == nullptr) return;
  const char16_t character = accelerator.IsShiftDown() ? key->shifted : key->unshifted;
  key_equivalent_ = appkit::NSString(1, character);
  if (character != key->unshifted) modifier_mask_ &= ~appkit::NSEventModifierFlagShift;
}

KeyEquivalentAndModifierMask GetKeyEquivalentAndModifierMaskFromAccelerator(const ui::Accelerator& accelerator) {
  return KeyEquivalentAndModifierMask(accelerator);
}
