#pragma once

#include "platform/appkit/string.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace appkit {

// The modifier flags of a key event and of a menu item's key equivalent.
using NSEventModifierFlags = std::uint64_t;
inline constexpr NSEventModifierFlags NSEventModifierFlagShift = 1u << 17;
inline constexpr NSEventModifierFlags NSEventModifierFlagControl = 1u << 18;
inline constexpr NSEventModifierFlags NSEventModifierFlagOption = 1u << 19;
inline constexpr NSEventModifierFlags NSEventModifierFlagCommand = 1u << 20;
inline constexpr NSEventModifierFlags NSEventModifierFlagFunction = 1u << 23;
// The flags above and the other device-independent ones; the bits below
// them describe the physical keys and are never compared.
inline constexpr NSEventModifierFlags NSEventModifierFlagDeviceIndependentFlagsMask = 0xffff0000u;

// Characters AppKit gives the keys that produce no printable character.
inline constexpr char16_t NSUpArrowFunctionKey = 0xF700;
inline constexpr char16_t NSDownArrowFunctionKey = 0xF701;
inline constexpr char16_t NSLeftArrowFunctionKey = 0xF702;
inline constexpr char16_t NSRightArrowFunctionKey = 0xF703;
inline constexpr char16_t NSF6FunctionKey = 0xF709;
inline constexpr char16_t NSPageUpFunctionKey = 0xF72C;
inline constexpr char16_t NSPageDownFunctionKey = 0xF72D;

// Modifier flags as messages print them: "Shift|Command", or "0" for none.
std::string modifierFlagsText(NSEventModifierFlags flags);

enum NSEventType : int { NSEventTypeKeyDown = 10 };

// A key-down event as the window server delivers it: the characters the
// key produced ignoring every modifier but Shift, and the modifier flags
// held, Shift included.
class NSEvent {
 public:
  static NSEvent keyDown(NSString charactersIgnoringModifiers, NSEventModifierFlags modifierFlags) {
    return NSEvent(std::move(charactersIgnoringModifiers), modifierFlags);
  }

  NSEventType type() const { return NSEventTypeKeyDown; }
  const NSString& charactersIgnoringModifiers() const { return charactersIgnoringModifiers_; }
  NSEventModifierFlags modifierFlags() const { return modifierFlags_; }

 private:
  NSEvent(NSString characters, NSEventModifierFlags flags)
      : charactersIgnoringModifiers_(std::move(characters)), modifierFlags_(flags) {}

  NSString charactersIgnoringModifiers_;
  NSEventModifierFlags modifierFlags_;
};

}  // namespace appkit
