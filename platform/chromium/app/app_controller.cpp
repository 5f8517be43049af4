/*
 * Keeps the main menu and the bridges behind it in step with the last-used profile and the main
 * window, and logs the controller's own set-up and quit steps. Menu work starts from the current
 * application's main menu and finds items by tag, or the Share item by title. An absent
 * application, menu or item skips that edit without an error, so the menu must be installed before
 * the set-up steps can have an effect.
 */
#include "platform/chromium/app/app_controller.hpp"

#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"
#include "platform/chromium/window/browser.hpp"

namespace {

AppController* g_shared_controller = nullptr;

constexpr const char* kSelf = "AppController";

}  // namespace

// The member initializers of the notification centers and the window class copy log_, which is
// declared ahead of them; moving it below them would hand them an unconstructed pointer.
AppController::AppController(KeepAliveRegistry& keep_alives,
                             const policy::ChromeBrowserCloudManagementRegisterWatcher* enrollment,
                             std::shared_ptr<appkit::MessageLog> log)
    : keep_alives_(keep_alives), enrollment_(enrollment), log_(std::move(log)) {
  if (g_shared_controller == nullptr) g_shared_controller = this;
}

AppController::~AppController() {
  // Only the shared controller clears the pointer. Another one still alive does not take its
  // place, but the next one constructed does.
  if (g_shared_controller == this) g_shared_controller = nullptr;
}

AppController* AppController::sharedController() { return g_shared_controller; }

void AppController::initMenuState() { log_->record(kSelf, "initMenuState"); }

void AppController::initProfileMenu() {
  log_->record(kSelf, "initProfileMenu");
  appkit::NSApplication* application = appkit::NSApp();
  appkit::NSMenu* main_menu = application == nullptr ? nullptr : application->mainMenu().get();
  if (main_menu == nullptr) return;
  if (appkit::NSMenuItem* people = main_menu->itemWithTag(IDC_PROFILE_MAIN_MENU)) main_menu->removeItem(people);
}

std::shared_ptr<appkit::NSMenu> AppController::BookmarkMenuForProfile(Profile* profile) {
  // Indexing adds an empty entry for a new profile, and the reference lets the next line fill it
  // in place. Switching back to a profile therefore finds the same menu again.
  std::shared_ptr<appkit::NSMenu>& menu = bookmark_menus_[profile];
  if (!menu) menu = appkit::NSMenu::initWithTitle(l10n_util::GetNSStringWithFixup(IDS_BOOKMARKS_MENU));
  return menu;
}

void AppController::setLastProfile(Profile* profile) {
  // The last profile starts as null, so a first call with null also returns here and makes no
  // history bridge.
  if (profile == last_profile_) return;
  last_profile_ = profile;
  appkit::NSApplication* application = appkit::NSApp();
  appkit::NSMenu* main_menu = application == nullptr ? nullptr : application->mainMenu().get();
  if (main_menu != nullptr) {
    if (appkit::NSMenuItem* bookmarks = main_menu->itemWithTag(IDC_BOOKMARKS_MENU)) {
      // The item is shown while its submenu is replaced, then gets back the state read beforehand,
      // so a hidden Bookmarks item ends hidden.
      const bool hidden = bookmarks->isHidden();
      bookmarks->setHidden(false);
      bookmarks->setSubmenu(BookmarkMenuForProfile(profile));
      bookmarks->setHidden(hidden);
    }
  }
  // Destroys the old bridge first; assignment alone would construct the new one while the old
  // still existed.
  history_menu_bridge_.reset();
  history_menu_bridge_ = std::make_unique<HistoryMenuBridge>(profile);
}

void AppController::windowDidBecomeMain(const Browser& browser, std::vector<TabMenuBridge::Tab> tabs) {
  // Dropped before any check, so the previous window's tabs do not linger when the new browser is
  // not a normal one or there is no tab menu.
  tab_menu_bridge_.reset();
  if (!browser.is_type_normal()) return;
  appkit::NSApplication* application = appkit::NSApp();
  appkit::NSMenu* main_menu = application == nullptr ? nullptr : application->mainMenu().get();
  appkit::NSMenuItem* tab_menu = main_menu == nullptr ? nullptr : main_menu->itemWithTag(IDC_TAB_MENU);
  if (tab_menu == nullptr) return;
  tab_menu_bridge_ = std::make_unique<TabMenuBridge>(tab_menu, std::move(tabs));
}

bool AppController::validateUserInterfaceItem(appkit::NSMenuItem& item) {
  if (item.tag() != IDC_SHOW_AS_TAB) return true;
  item.setHidden(true);
  return false;
}

appkit::NSMenu* AppController::fileMenu() const {
  appkit::NSApplication* application = appkit::NSApp();
  appkit::NSMenu* main_menu = application == nullptr ? nullptr : application->mainMenu().get();
  appkit::NSMenuItem* file = main_menu == nullptr ? nullptr : main_menu->itemWithTag(IDC_FILE_MENU);
  return file == nullptr ? nullptr : file->submenu().get();
}

void AppController::initShareMenu() {
  log_->record(kSelf, "initShareMenu");
  appkit::NSMenu* file_menu = fileMenu();
  if (file_menu == nullptr) return;
  // One string serves for both the search and the new submenu, so the File menu's item must carry
  // exactly this title to be found.
  const appkit::NSString title = l10n_util::GetNSStringWithFixup(IDS_SHARE_MAC);
  appkit::NSMenuItem* share = file_menu->itemWithTitle(title);
  if (share == nullptr) return;
  std::shared_ptr<appkit::NSMenu> share_menu = appkit::NSMenu::initWithTitle(title);
  // The delegate is a member of this controller, so the pointer is good only while the controller
  // lives. It is set before the menu is moved into the item, which leaves share_menu empty.
  share_menu->setDelegate(&share_menu_controller_);
  share->setSubmenu(std::move(share_menu));
}

bool AppController::IsCloudManagementEnrollmentPending() const {
  if (enrollment_ == nullptr) return false;
  const policy::EnterpriseStartupDialogView* dialog = enrollment_->startup_dialog();
  // Either condition is enough: with the dialog absent or hidden, a wait still running keeps the
  // enrollment pending.
  return (dialog != nullptr && dialog->IsShowing()) || enrollment_->IsWaitingForEnrollment();
}

bool AppController::handleReopen(bool hasVisibleWindows) {
  log_->record(kSelf, "handleReopen", hasVisibleWindows ? "visibleWindows" : "noVisibleWindows");
  return false;
}

void AppController::allowApplicationToTerminate() {
  log_->record(kSelf, "allowApplicationToTerminate");
  keep_alive_.reset();
}

// Only marks the quit as begun; the keep-alive stays held until allowApplicationToTerminate.
void AppController::tryToTerminateApplication(appkit::NSApplication&) {
  log_->record(kSelf, "tryToTerminateApplication:");
  terminating_ = true;
}
