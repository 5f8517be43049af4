/*
 * Formats sizes and rectangles as text in braces; %g keeps six significant digits and drops
 * trailing zeros, giving "{800, 600.5}".
 */
#include "platform/appkit/geometry.hpp"

#include <cstdio>

namespace appkit {

std::string toString(const NSSize& size) {
  char text[64];
  std::snprintf(text, sizeof text, "{%g, %g}", size.width, size.height);
  return text;
}

std::string toString(const NSRect& rect) {
  char text[128];
  std::snprintf(text, sizeof text, "{{%g, %g}, {%g, %g}}", rect.origin.x, rect.origin.y, rect.size.width,
                rect.size.height);
  return text;
}

}  // namespace appkit
