#pragma once

namespace ui {

// The modifiers of an accelerator.
enum EventFlags : int {
  EF_NONE = 0,
  EF_SHIFT_DOWN = 1 << 1,
  EF_CONTROL_DOWN = 1 << 2,
  EF_ALT_DOWN = 1 << 3,  // Option on a Mac keyboard
  EF_COMMAND_DOWN = 1 << 4,
  EF_FUNCTION_DOWN = 1 << 5,
};

}  // namespace ui
