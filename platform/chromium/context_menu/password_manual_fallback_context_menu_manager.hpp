#pragma once

#include "platform/chromium/context_menu/context_menu_params.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"

// The manual fallback for passwords in the menu of a form field: picking a
// saved password by hand, for a frame the password manager drives, while
// the feature "PasswordManualFallbackAvailable" is on.
class PasswordManualFallbackContextMenuManager {
 public:
  explicit PasswordManualFallbackContextMenuManager(RenderViewContextMenuProxy* proxy);

  void AppendItems(const content::ContextMenuParams& params);

 private:
  RenderViewContextMenuProxy* proxy_;
};
