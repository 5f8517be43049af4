#pragma once

namespace ui {

// A colour named by its role; the colour provider of the window's theme
// turns it into a colour.
enum ColorId : int {
  kColorFrameActive,
  kColorTabBackgroundInactiveFrameActive,
  kColorToolbar,
};

}  // namespace ui
