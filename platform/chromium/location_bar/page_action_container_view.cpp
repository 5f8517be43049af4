#include "platform/chromium/location_bar/page_action_container_view.hpp"

#include "platform/chromium/location_bar/page_action_view.hpp"

#include <memory>

const std::vector<std::string_view>& PageActionContainerView::PageActionNames() {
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
  for (const views::View* child : children()) names.push_back(static_cast<const PageActionView*>(child)->name());
  return names;
}
