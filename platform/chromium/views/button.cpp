/*
 * Makes a view clickable: it accepts a press of the left button alone and runs the callback on
 * release.
 */
#include "platform/chromium/views/button.hpp"

#include <utility>

namespace views {

Button::Button(PressedCallback callback) : callback_(std::move(callback)) {}

bool Button::OnMousePressed(const ui::MouseEvent& event) { return event.IsOnlyLeftMouseButton(); }

void Button::OnMouseReleased(const ui::MouseEvent& event) {
  // The callback may be empty, as it is by default, and calling an empty std::function throws.
  if (event.IsOnlyLeftMouseButton() && callback_) callback_();
}

}  // namespace views
