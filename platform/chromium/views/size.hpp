#pragma once

namespace gfx {

// A width and a height in device-independent pixels.
struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace gfx
