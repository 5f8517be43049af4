#pragma once

#include <string>

namespace appkit {

// Points, sizes and rectangles in screen points, as AppKit measures windows.
struct NSPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const NSPoint&, const NSPoint&) = default;
};

struct NSSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const NSSize&, const NSSize&) = default;
};

struct NSRect {
  NSPoint origin;
  NSSize size;
  friend bool operator==(const NSRect&, const NSRect&) = default;
};

inline NSRect NSMakeRect(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }

// A rectangle without area: no width or no height.
inline bool NSIsEmptyRect(const NSRect& rect) { return !(rect.size.width > 0) || !(rect.size.height > 0); }

std::string toString(const NSSize& size);
std::string toString(const NSRect& rect);

}  // namespace appkit
