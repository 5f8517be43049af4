#pragma once

#include "platform/appkit/application.hpp"
#include "platform/appkit/application_delegate.hpp"
#include "platform/appkit/message_log.hpp"
#include "platform/chromium/cloud_management_register_watcher.hpp"
#include "platform/chromium/keep_alive.hpp"

#include <memory>
#include <optional>

namespace chromium {

// The browser's application delegate: the platform's steps of each delegate
// method, each recorded in the controller's log as the message it sends
// (to itself, to the notification centers, to NSWindow, …) so a caller can
// see what ran and in which order.
//
// The first controller made is the shared one (`sharedController`), to which
// the platform's quit path and the enrollment watcher send their messages.
class AppController : public appkit::NSApplicationDelegate {
 public:
  // `enrollment` is the browser's enrollment watcher, or null when there is
  // none; `keepAlives` takes the hold made at the end of launching.
  AppController(KeepAliveRegistry& keepAlives, const ChromeBrowserCloudManagementRegisterWatcher* enrollment,
                std::shared_ptr<appkit::MessageLog> log = std::make_shared<appkit::MessageLog>());
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  static AppController* sharedController();

  // Sent by the platform's start-up right after it built and installed the
  // main menu: registers for the window and power-off notifications, then
  // `initMenuState` and `initProfileMenu`.
  virtual void mainMenuCreated();

  // Automatic window tabbing off, then `initShareMenu`.
  void applicationWillFinishLaunching(const appkit::NSNotification& notification) override;

  // Returns at once while the start-up enrollment is pending; otherwise
  // `RunDidFinishLaunchingSteps`.
  void applicationDidFinishLaunching(const appkit::NSNotification& notification) override;

  // The platform's reopen handling: it deals with the reopen itself and
  // answers NO so the application does nothing more.
  bool applicationShouldHandleReopen(appkit::NSApplication& application, bool hasVisibleWindows) override;

  // Releases the keep-alive taken when launching finished; nothing when none
  // is held.
  void allowApplicationToTerminate();

  // The platform's quit path, reached from `terminate:` of the application.
  void tryToTerminateApplication(appkit::NSApplication& application);
  bool isTerminating() const { return terminating_; }

  bool holdsKeepAlive() const { return keepAlive_.has_value(); }
  const std::shared_ptr<appkit::MessageLog>& messageLog() const { return log_; }

 protected:
  // While the machine-level cloud-management enrollment at start-up is
  // pending: the watcher exists and either its dialog is showing or its wait
  // still runs.
  bool IsCloudManagementEnrollmentPending() const;

  // What `applicationDidFinishLaunching:` does when nothing is pending: the
  // keep-alive first, the platform's launch steps, and last the controller
  // made the session handler of the web-authentication session manager.
  void RunDidFinishLaunchingSteps(const appkit::NSNotification& notification);

  appkit::MessageLog& log() { return *log_; }

 private:
  KeepAliveRegistry& keepAlives_;
  const ChromeBrowserCloudManagementRegisterWatcher* enrollment_;
  std::shared_ptr<appkit::MessageLog> log_;
  std::optional<ScopedKeepAlive> keepAlive_;
  bool terminating_ = false;
};

}  // namespace chromium
