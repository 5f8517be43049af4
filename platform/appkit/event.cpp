/*
 * Turns a modifier mask into text for log messages, naming known flags in table order and printing
 * leftover bits as a number.
 */
#include "platform/appkit/event.hpp"

namespace appkit {

std::string modifierFlagsText(NSEventModifierFlags flags) {
  static constexpr struct {
    NSEventModifierFlags flag;
    const char* name;
  } kNames[] = {
      {NSEventModifierFlagShift, "Shift"},       {NSEventModifierFlagControl, "Control"},
      {NSEventModifierFlagOption, "Option"},     {NSEventModifierFlagCommand, "Command"},
      {NSEventModifierFlagFunction, "Function"},
  };
  std::string out;
  for (const auto& [flag, name] : kNames) {
    if ((flags & flag) == 0) continue;
    if (!out.empty()) out += "|";
    out += name;
    // Clearing named bits leaves the rest for the number below: Command, Shift and bit 0 give
    // "Shift|Command|1".
    flags &= ~flag;
  }
  if (flags != 0) {
    if (!out.empty()) out += "|";
    out += std::to_string(flags);
  }
  return out.empty() ? "0" : out;
}

}  // namespace appkit
