#pragma once

#include "platform/chromium/menus/keyboard_codes.hpp"

namespace ui {

// One key of the US keyboard layout: the character it types alone and the
// one it types with Shift (the same for keys that Shift does not change).
struct UsLayoutKey {
  KeyboardCode key_code;
  char16_t unshifted;
  char16_t shifted;
};

// The key's entry; null for a key the layout does not have (VKEY_UNKNOWN).
const UsLayoutKey* FindUsLayoutKey(KeyboardCode key_code);

// The entry of the key that types `character`, alone or with Shift; null
// when no key of the layout types it.
const UsLayoutKey* FindUsLayoutKeyTyping(char16_t character);

}  // namespace ui
