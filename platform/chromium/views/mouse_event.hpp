#pragma once

namespace ui {

// The flags an event carries: modifier keys and the mouse buttons held.
enum EventFlags : int {
  EF_NONE = 0,
  EF_SHIFT_DOWN = 1 << 1,
  EF_CONTROL_DOWN = 1 << 2,
  EF_ALT_DOWN = 1 << 3,
  EF_COMMAND_DOWN = 1 << 4,
  EF_LEFT_MOUSE_BUTTON = 1 << 5,
  EF_MIDDLE_MOUSE_BUTTON = 1 << 6,
  EF_RIGHT_MOUSE_BUTTON = 1 << 7,
  EF_BACK_MOUSE_BUTTON = 1 << 8,
  EF_FORWARD_MOUSE_BUTTON = 1 << 9,
};

// A mouse press or release over a view. On a release the flags name the
// buttons that the release concerns.
class MouseEvent {
 public:
  enum class Type { kPressed, kReleased };

  MouseEvent(Type type, int flags) : type_(type), flags_(flags) {}

  Type type() const { return type_; }
  int flags() const { return flags_; }

  bool IsShiftDown() const { return (flags_ & EF_SHIFT_DOWN) != 0; }
  bool IsControlDown() const { return (flags_ & EF_CONTROL_DOWN) != 0; }
  bool IsCommandDown() const { return (flags_ & EF_COMMAND_DOWN) != 0; }

  // Whether `button` is the one mouse button of the event, of left, middle,
  // right, back and forward.
  bool IsOnlyMouseButton(EventFlags button) const { return (flags_ & kAnyMouseButton) == button; }
  bool IsOnlyLeftMouseButton() const { return IsOnlyMouseButton(EF_LEFT_MOUSE_BUTTON); }
  bool IsOnlyMiddleMouseButton() const { return IsOnlyMouseButton(EF_MIDDLE_MOUSE_BUTTON); }
  bool IsOnlyRightMouseButton() const { return IsOnlyMouseButton(EF_RIGHT_MOUSE_BUTTON); }

 private:
  static constexpr int kAnyMouseButton = EF_LEFT_MOUSE_BUTTON | EF_MIDDLE_MOUSE_BUTTON | EF_RIGHT_MOUSE_BUTTON |
                                         EF_BACK_MOUSE_BUTTON | EF_FORWARD_MOUSE_BUTTON;

  Type type_;
  int flags_;
};

}  // namespace ui
