#pragma once

#include "platform/chromium/views/color_id.hpp"

#include <memory>

namespace views {

// What a view paints behind its contents.
class Background {
 public:
  explicit Background(ui::ColorId color) : color_(color) {}

  ui::ColorId color() const { return color_; }

 private:
  ui::ColorId color_;
};

inline std::unique_ptr<Background> CreateSolidBackground(ui::ColorId color) {
  return std::make_unique<Background>(color);
}

}  // namespace views
