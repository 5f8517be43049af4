/*
 * Keeps one profile's entries and section visibility up to date in the History submenu. The
 * submenu is looked up again through NSApp on each use and no pointer to it is kept, so the public
 * paths test for null first and the private helpers rely on that. Both setters follow one path:
 * store the list, remove the old items by tag, insert the new ones after their title, then
 * recompute what is hidden.
 */
#include "platform/chromium/app/history_menu_bridge.hpp"

#include "platform/appkit/application.hpp"
#include "platform/appkit/image.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/profiles/profile.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The tags the History submenu may hold besides the bridge's own entries.
constexpr int kKnownTags[] = {
    IDC_BACK,
    IDC_FORWARD,
    IDC_HOME,
    HistoryMenuBridge::kRecentlyClosedSeparator,
    HistoryMenuBridge::kRecentlyClosedTitle,
    HistoryMenuBridge::kVisitedSeparator,
    HistoryMenuBridge::kVisitedTitle,
    HistoryMenuBridge::kShowFullSeparator,
    IDC_SHOW_HISTORY,
};

[[noreturn]] void FailHistoryMenuCheck(int tag) {
  std::fprintf(stderr, "Check failed: the History menu holds an item with the unknown tag %d\n", tag);
  std::abort();
}

void SetHidden(appkit::NSMenu& menu, int tag, bool hidden) {
  if (appkit::NSMenuItem* item = menu.itemWithTag(tag)) item->setHidden(hidden);
}

// Null when any link is absent: the application, its main menu, the History item or that item's
// submenu. The result is a plain pointer that owns nothing.
appkit::NSMenu* FindHistoryMenu(appkit::NSApplication* application) {
  if (application == nullptr || application->mainMenu() == nullptr) return nullptr;
  appkit::NSMenuItem* item = application->mainMenu()->itemWithTag(IDC_HISTORY_MENU);
  return item == nullptr ? nullptr : item->submenu().get();
}

}  // namespace

HistoryMenuBridge::HistoryMenuBridge(Profile* profile) : profile_(profile) {
  appkit::NSMenu* menu = HistoryMenu();
  if (menu == nullptr) return;
  // Runs before anything in the menu is changed, so an unknown tag stops the process with the menu
  // untouched.
  CheckKnownTags();
  if (appkit::NSMenuItem* full_history = menu->itemWithTag(IDC_SHOW_HISTORY)) {
    full_history->setImage(appkit::NSImage::imageWithPrivateSystemSymbolName(u"clock", std::nullopt));
  }
  for (const int tag : {IDC_HOME, IDC_BACK, IDC_FORWARD}) SetHidden(*menu, tag, false);
  // Both lists are still empty here, so the recently-closed and visited headings start hidden
  // until a setter brings entries.
  UpdateVisibility();
}

HistoryMenuBridge::~HistoryMenuBridge() {
  // The application or its menu may be gone by now, and RemoveEntries dereferences the menu
  // without a test.
  if (HistoryMenu() == nullptr) return;
  RemoveEntries(kRecentlyClosed);
  RemoveEntries(kVisited);
}

appkit::NSMenu* HistoryMenuBridge::HistoryMenu() const { return FindHistoryMenu(appkit::NSApp()); }

void HistoryMenuBridge::CheckKnownTags() const {
  for (const auto& item : HistoryMenu()->itemArray()) {
    const int tag = item->tag();
    // Listed entries may already be in the submenu when a bridge is made, so their two tags pass
    // as well.
    if (tag == kRecentlyClosed || tag == kVisited) continue;
    if (std::find(std::begin(kKnownTags), std::end(kKnownTags), tag) == std::end(kKnownTags)) {
      FailHistoryMenuCheck(tag);
    }
  }
}

void HistoryMenuBridge::SetRecentlyClosed(std::vector<Entry> entries) {
  recently_closed_ = std::move(entries);
  if (HistoryMenu() == nullptr) return;
  RemoveEntries(kRecentlyClosed);
  // At most ten are listed: of 12 entries the first 10 get items, while recently_closed_ keeps all
  // 12.
  AddEntries(kRecentlyClosedTitle, kRecentlyClosed, recently_closed_, kRecentlyClosedCount);
  UpdateVisibility();
}

void HistoryMenuBridge::SetVisited(std::vector<Entry> entries) {
  visited_ = std::move(entries);
  if (HistoryMenu() == nullptr) return;
  RemoveEntries(kVisited);
  // The limit is the list's own size, so no visited page is cut off.
  AddEntries(kVisitedTitle, kVisited, visited_, visited_.size());
  UpdateVisibility();
}

// A profile that keeps no history shows none of it; the recently-closed and
// visited parts show while they have entries.
void HistoryMenuBridge::UpdateVisibility() {
  appkit::NSMenu& menu = *HistoryMenu();
  // A null profile counts as one that keeps no history.
  const bool keeps_history = profile_ != nullptr && !profile_->IsOffTheRecord();
  const bool shows_closed = !recently_closed_.empty();
  const bool shows_visited = keeps_history && !visited_.empty();
  SetHidden(menu, kRecentlyClosedSeparator, !shows_closed);
  SetHidden(menu, kRecentlyClosedTitle, !shows_closed);
  SetHidden(menu, kVisitedSeparator, !shows_visited);
  SetHidden(menu, kVisitedTitle, !shows_visited);
  SetHidden(menu, kShowFullSeparator, !keeps_history);
  SetHidden(menu, IDC_SHOW_HISTORY, !keeps_history);
}

void HistoryMenuBridge::RemoveEntries(int tag) {
  // Looks up the first match again after each removal until none is left. Titles and separators
  // have tags of their own, so clearing 420 leaves the title 401 in place.
  appkit::NSMenu& menu = *HistoryMenu();
  while (appkit::NSMenuItem* entry = menu.itemWithTag(tag)) menu.removeItem(entry);
}

void HistoryMenuBridge::AddEntries(int after_tag, int tag, const std::vector<Entry>& entries, std::size_t limit) {
  appkit::NSMenu& menu = *HistoryMenu();
  const long after = menu.indexOfItem(menu.itemWithTag(after_tag));
  // A negative index means there is no title to list under, so nothing is inserted.
  if (after < 0) return;
  // The position moves on with each insert, which keeps the list's order: with the title at index
  // 5, three entries land at 6, 7 and 8.
  std::size_t at = static_cast<std::size_t>(after) + 1;
  for (std::size_t i = 0; i < entries.size() && i < limit; ++i) {
    std::shared_ptr<appkit::NSMenuItem> item =
        appkit::NSMenuItem::initWithTitle(entries[i].title, "openHistoryMenuItem:", u"");
    item->setTarget(this);
    item->setTag(tag);
    menu.insertItem(std::move(item), at++);
  }
}
