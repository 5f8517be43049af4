#include "geometry.hpp"

#include <cstdio>

namespace appkit {
namespace {

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::string toString(const NSSize& size) { return "{" + number(size.width) + ", " + number(size.height) + "}"; }

std::string toString(const NSRect& rect) {
  return "{{" + number(rect.origin.x) + ", " + number(rect.origin.y) + "}, " + toString(rect.size) + "}";
}

}  // namespace appkit
