#pragma once

#include "platform/chromium/tabs/tab_alert_state.hpp"

#include <optional>
#include <string>
#include <vector>

// What a tab shows of its page.
struct TabRendererData {
  std::u16string title = {};
  // Whether the tab has a favicon to show (a page may have none, or be
  // loading).
  bool show_icon = true;
  bool pinned = false;
  // The alerts the page raises now, most pressing first.
  std::vector<TabAlertState> alert_state = {};
  // The split the tab belongs to, if it stands beside another tab.
  std::optional<int> split = {};
};
