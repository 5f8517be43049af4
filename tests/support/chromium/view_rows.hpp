#pragma once

#include "platform/chromium/views/element_identifier.hpp"
#include "platform/chromium/views/view.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace test_support {

// One child of a view as a test sees it: its class, element identifier and
// visibility.
struct ViewRow {
  std::string class_name;
  ui::ElementIdentifier id;
  bool visible = true;

  friend bool operator==(const ViewRow&, const ViewRow&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const ViewRow& row) {
  return os << "{" << row.class_name << ", " << row.id << ", " << (row.visible ? "shown" : "hidden") << "}";
}

// The view's children, in order.
inline std::vector<ViewRow> ChildRows(const views::View& view) {
  std::vector<ViewRow> rows;
  for (const views::View* child : view.children()) {
    rows.push_back({child->GetClassName(), child->GetProperty(views::kElementIdentifierKey), child->GetVisible()});
  }
  return rows;
}

// Every view of the tree under `root` (root included) that carries `id`.
inline std::vector<const views::View*> FindViewsWithElementId(const views::View& root, ui::ElementIdentifier id) {
  std::vector<const views::View*> found;
  if (root.GetProperty(views::kElementIdentifierKey) == id) found.push_back(&root);
  for (const views::View* child : root.children()) {
    const std::vector<const views::View*> below = FindViewsWithElementId(*child, id);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

}  // namespace test_support
