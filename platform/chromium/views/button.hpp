#pragma once

#include "platform/chromium/views/view.hpp"

#include <functional>
#include <string>

namespace views {

// A view that does something when clicked: a release of the left mouse
// button over an enabled button runs its callback. A button may carry a
// tag, the command it stands for.
class Button : public View {
 public:
  using PressedCallback = std::function<void()>;

  explicit Button(PressedCallback callback = {});

  const char* GetClassName() const override { return "Button"; }

  void SetCallback(PressedCallback callback) { callback_ = std::move(callback); }

  void set_tag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

  void SetTooltipText(std::u16string tooltip) { tooltip_ = std::move(tooltip); }
  const std::u16string& GetTooltipText() const { return tooltip_; }

 protected:
  bool OnMousePressed(const ui::MouseEvent& event) override;
  void OnMouseReleased(const ui::MouseEvent& event) override;

 private:
  PressedCallback callback_;
  int tag_ = 0;
  std::u16string tooltip_;
};

}  // namespace views
