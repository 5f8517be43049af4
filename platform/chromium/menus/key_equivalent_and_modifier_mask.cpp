/*
 * Converts an accelerator into the character and flags of a menu item, using the US layout table.
 */
#include "platform/chromium/menus/key_equivalent_and_modifier_mask.hpp"

#include "platform/chromium/menus/cocoa_event_flags.hpp"
#include "platform/chromium/menus/us_key_layout.hpp"

KeyEquivalentAndModifierMask::KeyEquivalentAndModifierMask(const ui::Accelerator& accelerator)
    : modifier_mask_(ui::ModifierFlagsFromEventFlags(accelerator.modifiers())) {
  const ui::UsLayoutKey* key = ui::FindUsLayoutKey(accelerator.key_code());
  // The key equivalent stays empty, but the mask keeps the converted modifiers.
  if (key == nullptr) return;
  const char16_t character = accelerator.IsShiftDown() ? key->shifted : key->unshifted;
  key_equivalent_ = appkit::NSString(1, character);
  // An uppercase "W" already implies Shift, and the event matching adds it back. If both
  // characters of the key are equal, Shift stays.
  if (character != key->unshifted) modifier_mask_ &= ~appkit::NSEventModifierFlagShift;
}

KeyEquivalentAndModifierMask GetKeyEquivalentAndModifierMaskFromAccelerator(const ui::Accelerator& accelerator) {
  return KeyEquivalentAndModifierMask(accelerator);
}
