#pragma once

#include <cstring>
#include <ostream>

namespace ui {

// A named anchor that a menu item carries so that other parts of the
// browser (help bubbles, tutorials) can find the item without knowing its
// position. The default identifier names nothing.
class ElementIdentifier {
 public:
  constexpr ElementIdentifier() = default;
  explicit constexpr ElementIdentifier(const char* name) : name_(name) {}

  explicit operator bool() const { return name_ != nullptr; }
  // The identifier's name; empty for the default identifier.
  const char* GetName() const { return name_ ? name_ : ""; }

  friend bool operator==(const ElementIdentifier& a, const ElementIdentifier& b) {
    return std::strcmp(a.GetName(), b.GetName()) == 0;
  }

 private:
  const char* name_ = nullptr;
};

inline std::ostream& operator<<(std::ostream& out, const ElementIdentifier& id) { return out << id.GetName(); }

}  // namespace ui
