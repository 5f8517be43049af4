/*
 * Adds a stored string to a view. Setting the text only replaces the string: it starts no layout
 * and leaves the preferred size alone.
 */
#pragma once

#include "platform/chromium/views/view.hpp"

#include <string>
#include <utility>

namespace views {

// A line of text.
class Label : public View {
 public:
  explicit Label(std::u16string text = {}) : text_(std::move(text)) {}

  const char* GetClassName() const override { return "Label"; }

  void SetText(std::u16string text) { text_ = std::move(text); }
  const std::u16string& GetText() const { return text_; }

 private:
  std::u16string text_;
};

}  // namespace views
