#pragma once

#include "platform/chromium/context_menu/render_view_context_menu_observer.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"
#include "platform/chromium/menus/simple_menu_model.hpp"

#include <cstddef>
#include <string>
#include <vector>

// Offers to call a telephone number from one of the user's other devices:
// one item naming the device when there is one, a submenu of devices when
// there are several, nothing when there is none.
class ClickToCallContextMenuObserver : public RenderViewContextMenuObserver {
 public:
  // The most devices the submenu lists.
  static constexpr std::size_t kMaxDevicesShown = 10;

  explicit ClickToCallContextMenuObserver(RenderViewContextMenuProxy* proxy);

  // Adds the items for `phone_number`, asking the sharing service (the
  // source's device list) which devices can place the call.
  void BuildMenu(const std::string& phone_number);

  const std::string& phone_number() const { return phone_number_; }

 private:
  RenderViewContextMenuProxy* proxy_;
  std::string phone_number_;
  ui::SimpleMenuModel sub_menu_model_{nullptr};
};
