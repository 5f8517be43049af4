#pragma once

#include "platform/chromium/views/view.hpp"

#include <string_view>
#include <vector>

class Browser;

// The location bar's action container: a view for each page action of the
// window's action tree, in a fixed order, each hidden until its tab's
// controller shows it. A bar without a browser has none. Every browser's
// action tree here holds all fourteen page actions.
class PageActionContainerView : public views::View {
 public:
  // The page actions, by the platform's page-action property names, in the
  // order they stand.
  static const std::vector<std::string_view>& PageActionNames();

  explicit PageActionContainerView(const Browser* browser);

  const char* GetClassName() const override { return "PageActionContainerView"; }

  // The names of the actions the container holds, in order.
  std::vector<std::string_view> GetActionNames() const;
};
