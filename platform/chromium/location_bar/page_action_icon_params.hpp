#pragma once

#include "platform/chromium/location_bar/page_action_icon_type.hpp"
#include "platform/chromium/views/color_id.hpp"

#include <vector>

class Browser;
class CommandUpdater;
class IconLabelBubbleDelegate;
class PageActionIconViewDelegate;

// What the location bar hands its icon container: the icon types in the
// order they stand, and what the icons are drawn and run with.
struct PageActionIconParams {
  std::vector<PageActionIconType> types_enabled;
  ui::ColorId icon_color = ui::kColorToolbar;
  int between_icon_spacing = 0;
  Browser* browser = nullptr;
  CommandUpdater* command_updater = nullptr;
  IconLabelBubbleDelegate* icon_label_bubble_delegate = nullptr;
  PageActionIconViewDelegate* page_action_icon_delegate = nullptr;
};
