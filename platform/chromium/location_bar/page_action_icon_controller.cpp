/*
 * Puts each enabled type through the migration check and then the kind table, and turns what
 * remains into hidden views that the container owns; `icon_views_` keeps plain pointers to them,
 * in list order, which are good only while the container keeps the views.
 */
#include "platform/chromium/location_bar/page_action_icon_controller.hpp"

#include "platform/chromium/location_bar/page_action_icon_kind.hpp"
#include "platform/chromium/location_bar/page_action_icon_view.hpp"
#include "platform/chromium/location_bar/page_actions_migration.hpp"
#include "platform/chromium/views/view.hpp"

#include <memory>

void PageActionIconController::Init(const PageActionIconParams& params, views::View* icon_container) {
  for (PageActionIconType type : params.types_enabled) {
    if (IsPageActionMigrated(type)) continue;
    const std::optional<PageActionIconKind> kind = FindPageActionIconKind(type);
    if (!kind) continue;
    auto icon = std::make_unique<PageActionIconView>(*kind);
    icon->SetVisible(false);
    icon_views_.push_back(icon_container->AddChildView(std::move(icon)));
  }
}

PageActionIconView* PageActionIconController::GetIconView(PageActionIconType type) const {
  for (PageActionIconView* view : icon_views_) {
    if (view->type() == type) return view;
  }
  return nullptr;
}
