#pragma once

#include "platform/appkit/menu.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/object.hpp"

#include <memory>
#include <string>
#include <vector>

class Profile;

// Keeps the History submenu of the main menu (the item tagged
// IDC_HISTORY_MENU) in step with one profile's history: it gives the
// show-full-history item its icon, shows the home, back and forward items,
// shows or hides the recently-closed, recently-visited and full-history
// parts as the profile has them, and lists the recently closed entries (at
// most ten) after the recently-closed title and the visited pages after the
// visited title. It works inside that submenu only and never touches the
// top-level History item.
//
// The submenu may hold only the items this bridge knows by tag (the
// navigation commands, the show-full-history command and the tags below);
// any other tag there is a fatal error.
//
// This is a UI thread class. The application controller makes one for each
// last-used profile; it takes its entries out again when it goes.
class HistoryMenuBridge : public appkit::NSObject {
 public:
  // The History menu's own tags.
  static constexpr int kRecentlyClosedSeparator = 400;
  static constexpr int kRecentlyClosedTitle = 401;
  static constexpr int kRecentlyClosed = 420;
  static constexpr int kVisitedSeparator = 440;
  static constexpr int kVisitedTitle = 441;
  static constexpr int kVisited = 460;
  static constexpr int kShowFullSeparator = 480;
  static constexpr std::size_t kRecentlyClosedCount = 10;

  // One entry the bridge lists: a closed tab or window, or a visited page.
  struct Entry {
    std::u16string title;
  };

  explicit HistoryMenuBridge(Profile* profile);
  ~HistoryMenuBridge() override;

  // What the profile's tab-restore and history services report, newest
  // first; the menu is updated at once.
  void SetRecentlyClosed(std::vector<Entry> entries);
  void SetVisited(std::vector<Entry> entries);

  // The History submenu; null when the main menu has none.
  appkit::NSMenu* HistoryMenu() const;

  std::string description() const override { return "HistoryMenuBridge"; }

 private:
  void CheckKnownTags() const;
  void UpdateVisibility();
  void RemoveEntries(int tag);
  void AddEntries(int after_tag, int tag, const std::vector<Entry>& entries, std::size_t limit);

  Profile* profile_;
  std::vector<Entry> recently_closed_;
  std::vector<Entry> visited_;
};
