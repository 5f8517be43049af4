#pragma once

#include "platform/appkit/application.hpp"
#include "platform/appkit/application_delegate.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/message_log.hpp"
#include "platform/appkit/notification_center.hpp"
#include "platform/appkit/object.hpp"
#include "platform/appkit/window_class.hpp"
#include "platform/chromium/app/as_web_authentication_session_web_browser_session_manager.hpp"
#include "platform/chromium/app/chrome_browser_cloud_management_register_watcher.hpp"
#include "platform/chromium/app/history_menu_bridge.hpp"
#include "platform/chromium/app/keep_alive.hpp"
#include "platform/chromium/app/share_menu_controller.hpp"
#include "platform/chromium/app/tab_menu_bridge.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Browser;
class Profile;

// The browser's application delegate. On the platform it is an Objective-C
// class, so its methods keep the shape of their selectors. This is a UI
// thread class: AppKit and the platform call it on the main thread.
//
// The stand-in holds the controller's state and every step its methods
// call, each recorded in the controller's log as the message it sends (to
// itself, to the notification centers, to NSWindow, …), so a caller can see
// what ran and in which order. The bodies of the methods the browser build
// edits or adds are the build's (login_browser/application/): a program that
// links this class links login_browser_application too.
//
// The first controller made is the shared one (`sharedController`), to which
// the platform's quit path and the enrollment watcher send their messages.
class AppController : public appkit::NSObject, public appkit::NSApplicationDelegate {
 public:
  // `enrollment` is the browser's enrollment watcher, or null when there is
  // none; `keep_alives` takes the hold made when launching finished.
  AppController(KeepAliveRegistry& keep_alives, const policy::ChromeBrowserCloudManagementRegisterWatcher* enrollment,
                std::shared_ptr<appkit::MessageLog> log = std::make_shared<appkit::MessageLog>());
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  static AppController* sharedController();

  // Sent by the platform's start-up right after it built and installed the
  // main menu: registers for the window and power-off notifications, then
  // `initMenuState` and `initProfileMenu`.
  void mainMenuCreated();

  // appkit::NSApplicationDelegate:
  // Automatic window tabbing off, then `initShareMenu`.
  void applicationWillFinishLaunching(const appkit::NSNotification& notification) override;
  // Returns at once while the start-up enrollment is pending (the watcher
  // sends it again when the wait ends); otherwise takes the launch
  // keep-alive and, last, makes the controller the web-authentication
  // sessions' handler.
  void applicationDidFinishLaunching(const appkit::NSNotification& notification) override;
  void applicationDidBecomeActive(const appkit::NSNotification& notification) override;
  // The platform's reopen handling decides the answer.
  bool applicationShouldHandleReopen(appkit::NSApplication& application, bool hasVisibleWindows) override;
  bool applicationShouldTerminateAfterLastWindowClosed(appkit::NSApplication& application) override;

  // The last-used profile changed to `profile`: the main menu's Bookmarks
  // item gets the profile's bookmark submenu and keeps its hidden state, and
  // a history menu bridge is made for the profile. Nothing when the profile
  // is the last-used one already.
  void setLastProfile(Profile* profile);

  // The window of `browser` became main. For a normal browser the tab menu
  // bridge lists `tabs`, its open tabs (the stand-in's browsers keep none,
  // so the caller gives them); for any other kind of browser the bridge is
  // dropped.
  void windowDidBecomeMain(const Browser& browser, std::vector<TabMenuBridge::Tab> tabs);

  // Validates an item that sends `commandDispatch:` while no browser window
  // takes it: the show-as-tab item is hidden each time and disabled; the
  // stand-in enables every other item.
  bool validateUserInterfaceItem(appkit::NSMenuItem& item);

  HistoryMenuBridge* historyMenuBridge() const { return history_menu_bridge_.get(); }
  TabMenuBridge* tabMenuBridge() const { return tab_menu_bridge_.get(); }

  // appkit::NSObject:
  std::string description() const override { return "AppController"; }

  // Releases the keep-alive taken when launching finished; nothing when none
  // is held.
  void allowApplicationToTerminate();

  // The platform's quit path, reached from `terminate:` of the application.
  void tryToTerminateApplication(appkit::NSApplication& application);
  bool isTerminating() const { return terminating_; }

  bool holdsKeepAlive() const { return keep_alive_.has_value(); }
  const std::shared_ptr<appkit::MessageLog>& messageLog() const { return log_; }

 private:
  // The platform's menu set-up steps. The profile step takes the People
  // item (tagged IDC_PROFILE_MAIN_MENU) out of the main menu, so no profile
  // menu is ever shown. The share step gives the File menu's Share item
  // (found by its title) a submenu of that title, which the share menu
  // controller fills; nothing when the File menu has no such item.
  void initMenuState();
  void initProfileMenu();
  void initShareMenu();

  // The main menu's File submenu (the item tagged IDC_FILE_MENU); null when
  // there is none.
  appkit::NSMenu* fileMenu() const;

  // The profile's bookmark submenu, made on first use.
  std::shared_ptr<appkit::NSMenu> BookmarkMenuForProfile(Profile* profile);

  // While the machine-level cloud-management enrollment at start-up is
  // pending: the watcher exists and either its dialog is showing or its wait
  // still runs.
  bool IsCloudManagementEnrollmentPending() const;

  // Stands for the platform's reopen handling, the body of
  // `applicationShouldHandleReopen:hasVisibleWindows:`: it deals with the
  // reopen itself and answers NO so the application does nothing more.
  bool handleReopen(bool hasVisibleWindows);

  KeepAliveRegistry& keep_alives_;
  const policy::ChromeBrowserCloudManagementRegisterWatcher* enrollment_;
  std::shared_ptr<appkit::MessageLog> log_;
  // What the controller's methods send their messages to: the default
  // notification center, the workspace's, the NSWindow class and the
  // web-authentication session manager.
  appkit::NSNotificationCenter notification_center_{"NSNotificationCenter", log_};
  appkit::NSNotificationCenter workspace_notification_center_{"NSWorkspaceNotificationCenter", log_};
  appkit::NSWindowClass window_class_{log_};
  ASWebAuthenticationSessionWebBrowserSessionManager web_authentication_session_manager_{log_};
  // Taken when launching finished, released by `allowApplicationToTerminate`.
  std::optional<ScopedKeepAlive> keep_alive_;
  bool terminating_ = false;
  // The menus' state: the last-used profile, each profile's bookmark menu,
  // and the bridges that fill the History and Tab menus.
  Profile* last_profile_ = nullptr;
  std::map<const Profile*, std::shared_ptr<appkit::NSMenu>> bookmark_menus_;
  std::unique_ptr<HistoryMenuBridge> history_menu_bridge_;
  std::unique_ptr<TabMenuBridge> tab_menu_bridge_;
  // The delegate of the File menu's Share submenu.
  ShareMenuController share_menu_controller_;
};
