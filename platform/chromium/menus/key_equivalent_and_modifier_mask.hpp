#pragma once

#include "platform/appkit/event.hpp"
#include "platform/appkit/string.hpp"
#include "platform/chromium/menus/accelerator.hpp"

// An accelerator as a menu item shows it: the character its key types with
// its modifiers on the US layout, and AppKit's modifier flags. Shift stays
// in the mask only while the character is the one the key types without it
// (an accelerator on Shift with W shows "W" with Command alone). A key the
// layout does not have gives the empty key equivalent.
class KeyEquivalentAndModifierMask {
 public:
  explicit KeyEquivalentAndModifierMask(const ui::Accelerator& accelerator);

  const appkit::NSString& keyEquivalent() const { return key_equivalent_; }
  appkit::NSEventModifierFlags modifierMask() const { return modifier_mask_; }

 private:
  appkit::NSString key_equivalent_;
  appkit::NSEventModifierFlags modifier_mask_ = 0;
};

KeyEquivalentAndModifierMask GetKeyEquivalentAndModifierMaskFromAccelerator(const ui::Accelerator& accelerator);
