/*
 * Holds one child view per page action and places the visible ones in a row. The constructor
 * creates the children from the fixed name list, and lookups go by name over those children.
 * Update changes only the install action's visibility; Layout and CalculatePreferredSize then skip
 * whatever is hidden, so the owner has to lay out again after an update.
 */
#include "platform/chromium/location_bar/page_action_container_view.hpp"

#include "platform/chromium/location_bar/page_action_icon_type.hpp"
#include "platform/chromium/location_bar/page_action_view.hpp"
#include "platform/chromium/location_bar/page_actions_migration.hpp"

#include <algorithm>
#include <memory>

namespace {

// Must equal an entry of PageActionNames, or the lookup in Update finds nothing and the install
// action is never updated.
constexpr std::string_view kInstallActionName = "PwaInstall";

}  // namespace

const std::vector<std::string_view>& PageActionContainerView::PageActionNames() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string_view> names = {
      "LensOverlay",
      "Translate",
      "MemorySaver",
      "IntentPicker",
      "Zoom",
      "PaymentsOfferNotification",
      "ShowFileSystemAccess",
      "PwaInstall",
      "PriceInsights",
      "Discounts",
      "ProductSpecifications",
      "ManagePasswords",
      "ShowCollaborationRecentActivity",
      "MandatoryReauth",
  };
  return names;
}

PageActionContainerView::PageActionContainerView(const Browser* browser) {
  if (browser == nullptr) return;
  for (std::string_view name : PageActionNames()) AddChildView(std::make_unique<PageActionView>(name));
}

std::vector<std::string_view> PageActionContainerView::GetActionNames() const {
  std::vector<std::string_view> names;
  // The cast relies on the constructor adding only PageActionView children; another kind of child
  // would break it.
  for (const views::View* child : children()) names.push_back(static_cast<const PageActionView*>(child)->name());
  return names;
}

views::View* PageActionContainerView::GetActionView(std::string_view name) const {
  for (views::View* child : children()) {
    if (static_cast<const PageActionView*>(child)->name() == name) return child;
  }
  return nullptr;
}

void PageActionContainerView::Update(const LocationBarModel& model) {
  // A tab's install controller exists only once the install icon has moved
  // here; without it nothing shows the install action.
  if (views::View* install = GetActionView(kInstallActionName)) {
    install->SetVisible(IsPageActionMigrated(PageActionIconType::kPwaInstall) && model.installable);
  }
}

void PageActionContainerView::Layout() {
  int x = 0;
  for (views::View* action : children()) {
    if (!action->GetVisible()) continue;
    const gfx::Size size = action->GetPreferredSize();
    // Centred vertically: a height of 20 and an action 16 high give y 2.
    action->SetBounds(x, (height() - size.height) / 2, size.width, size.height);
    x += size.width + kBetweenActionSpacing;
  }
}

gfx::Size PageActionContainerView::CalculatePreferredSize() const {
  gfx::Size size;
  for (const views::View* action : children()) {
    if (!action->GetVisible()) continue;
    const gfx::Size preferred = action->GetPreferredSize();
    // Spacing goes only between actions: two that are 16 wide give 16, then 16 + 8 + 16 = 40, with
    // no gap after the last.
    size.width += (size.width > 0 ? kBetweenActionSpacing : 0) + preferred.width;
    size.height = std::max(size.height, preferred.height);
  }
  return size;
}
