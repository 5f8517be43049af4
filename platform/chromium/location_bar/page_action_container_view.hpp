#pragma once

#include "platform/chromium/location_bar/location_bar_model.hpp"
#include "platform/chromium/views/view.hpp"

#include <string_view>
#include <vector>

class Browser;

// The location bar's action container: a view for each page action of the
// window's action tree, in a fixed order, each hidden until its tab's
// controller shows it. A bar without a browser has none. Every browser's
// action tree here holds all fourteen page actions. Of the tabs' page-action
// controllers only the install one is here: a tab has it only while the
// install icon has moved to the action container, and it shows the install
// action on a page that can be installed.
class PageActionContainerView : public views::View {
 public:
  // Room between actions.
  static constexpr int kBetweenActionSpacing = 8;

  // The page actions, by the platform's page-action property names, in the
  // order they stand.
  static const std::vector<std::string_view>& PageActionNames();

  explicit PageActionContainerView(const Browser* browser);

  const char* GetClassName() const override { return "PageActionContainerView"; }

  // The names of the actions the container holds, in order.
  std::vector<std::string_view> GetActionNames() const;
  // The view of the named action, or null.
  views::View* GetActionView(std::string_view name) const;

  // The active tab's page changed: the tab's controllers show or hide their
  // actions.
  void Update(const LocationBarModel& model);

  // The shown actions, from the leading edge.
  void Layout() override;

 protected:
  gfx::Size CalculatePreferredSize() const override;
};
