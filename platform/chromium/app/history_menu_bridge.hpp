#pragma once

// The History menu's own tags, by which the history menu bridge finds and
// fills its parts of the History submenu.
class HistoryMenuBridge {
 public:
  static constexpr int kRecentlyClosedSeparator = 400;
  static constexpr int kRecentlyClosedTitle = 401;
  static constexpr int kRecentlyClosed = 420;
  static constexpr int kVisitedSeparator = 440;
  static constexpr int kVisitedTitle = 441;
  static constexpr int kVisited = 460;
  static constexpr int kShowFullSeparator = 480;
};
