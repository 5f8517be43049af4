#pragma once

#include "platform/chromium/location_bar/page_action_icon_params.hpp"
#include "platform/chromium/location_bar/page_action_icon_type.hpp"

#include <vector>

class PageActionIconView;
namespace views {
class View;
}

// Makes the icon container's icons from the list of types.
class PageActionIconController {
 public:
  // Walks the list in order: a type migrated to the action container, or
  // one that makes no view, is skipped; every other type gets its view,
  // hidden, added at the end of `icon_container`.
  void Init(const PageActionIconParams& params, views::View* icon_container);

  // The icon of that type, or null.
  PageActionIconView* GetIconView(PageActionIconType type) const;
  const std::vector<PageActionIconView*>& icon_views() const { return icon_views_; }

 private:
  std::vector<PageActionIconView*> icon_views_;
};
