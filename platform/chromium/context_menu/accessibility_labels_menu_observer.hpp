#pragma once

#include "platform/chromium/context_menu/render_view_context_menu_observer.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"
#include "platform/chromium/menus/simple_menu_model.hpp"

// Offers descriptions of unlabelled images to screen-reader users: while a
// screen reader runs, a checked item that turns the descriptions off when
// the preference "settings.a11y.enable_accessibility_image_labels" is on,
// else a submenu to turn them on always or just once.
class AccessibilityLabelsMenuObserver : public RenderViewContextMenuObserver {
 public:
  explicit AccessibilityLabelsMenuObserver(RenderViewContextMenuProxy* proxy);

  // RenderViewContextMenuObserver:
  void InitMenu(const content::ContextMenuParams& params) override;
  bool IsCommandIdSupported(int command_id) const override;
  bool IsCommandIdChecked(int command_id) const override;

  // Whether the observer adds its entry for the current state.
  bool ShouldShowLabelsItem() const;

 private:
  bool LabelsEnabled() const;

  RenderViewContextMenuProxy* proxy_;
  ui::SimpleMenuModel submenu_model_{nullptr};
};
