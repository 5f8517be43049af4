#pragma once

#include "platform/chromium/context_menu/context_menu_params.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"

// Autofill's entries in the menu of a form field: filling the field from
// the user's saved addresses.
class AutofillContextMenuManager {
 public:
  explicit AutofillContextMenuManager(RenderViewContextMenuProxy* proxy);

  void AppendItems(const content::ContextMenuParams& params);

 private:
  RenderViewContextMenuProxy* proxy_;
};
