#pragma once

#include <ostream>
#include <string_view>

namespace ui {

// Names one element of the user interface so that other code (bubbles,
// tutorials, tests) can find it without holding a pointer to it. The empty
// identifier names nothing.
class ElementIdentifier {
 public:
  constexpr ElementIdentifier() = default;
  constexpr explicit ElementIdentifier(std::string_view name) : name_(name) {}

  constexpr explicit operator bool() const { return !name_.empty(); }
  constexpr std::string_view GetName() const { return name_; }

  friend constexpr bool operator==(ElementIdentifier a, ElementIdentifier b) { return a.name_ == b.name_; }

 private:
  std::string_view name_;
};

inline std::ostream& operator<<(std::ostream& os, ElementIdentifier id) {
  return os << (id ? id.GetName() : std::string_view("(none)"));
}

}  // namespace ui
