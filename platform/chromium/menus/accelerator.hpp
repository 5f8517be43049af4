/*
 * Pairs a key code with a set of modifier bits as a small value type that can be copied and
 * compared.
 */
#pragma once

#include "platform/chromium/menus/event_flags.hpp"
#include "platform/chromium/menus/keyboard_codes.hpp"

namespace ui {

// A key with its modifiers (`EventFlags`). The default one names no key.
class Accelerator {
 public:
  Accelerator() = default;
  constexpr Accelerator(KeyboardCode key_code, int modifiers) : key_code_(key_code), modifiers_(modifiers) {}

  KeyboardCode key_code() const { return key_code_; }
  int modifiers() const { return modifiers_; }
  bool IsShiftDown() const { return (modifiers_ & EF_SHIFT_DOWN) != 0; }
  // Both parts must be unset: a modifier without a key is not empty. The right-to-left exchange in
  // `AcceleratorsCocoa` can leave such an empty value in its map.
  bool IsEmpty() const { return key_code_ == VKEY_UNKNOWN && modifiers_ == EF_NONE; }

  // Compares the modifiers whole, so one extra bit, such as EF_FUNCTION_DOWN, makes two
  // accelerators differ.
  friend bool operator==(const Accelerator&, const Accelerator&) = default;

 private:
  KeyboardCode key_code_ = VKEY_UNKNOWN;
  int modifiers_ = EF_NONE;
};

}  // namespace ui
