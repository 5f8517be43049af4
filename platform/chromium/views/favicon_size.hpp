#pragma once

namespace gfx {

// The width and height of a favicon as tabs draw it.
inline constexpr int kFaviconSize = 16;

}  // namespace gfx
