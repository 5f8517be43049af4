// The application delegate's methods as the login browser has them: the
// accessory policy is applied again at each point where AppKit or the
// platform may have changed it, and the application quits when its last
// window closes. Everything else in these methods is the platform's.
#include "platform/chromium/app/app_controller.hpp"

#include "login_browser/application/ensure_accessory_activation_policy.hpp"

void AppController::mainMenuCreated() {
  notification_center_.addObserver(this, "windowDidResignKey:", appkit::NSWindowDidResignKeyNotification);
  notification_center_.addObserver(this, "windowDidBecomeMain:", appkit::NSWindowDidBecomeMainNotification);
  workspace_notification_center_.addObserver(this, "willPowerOff:", appkit::NSWorkspaceWillPowerOffNotification);
  initMenuState();
  initProfileMenu();

  EnsureAccessoryActivationPolicy();
}

void AppController::applicationWillFinishLaunching(const appkit::NSNotification&) {
  window_class_.setAllowsAutomaticWindowTabbing(false);
  initShareMenu();

  EnsureAccessoryActivationPolicy();
}

void AppController::applicationDidFinishLaunching(const appkit::NSNotification&) {
  // While the start-up enrollment is pending, the watcher sends this again
  // once the browser may go on; that second call runs to the end.
  if (IsCloudManagementEnrollmentPending()) return;

  // The hold that keeps the browser process running while no window is
  // open, until the last window closes.
  keep_alive_.emplace(keep_alives_, KeepAliveOrigin::APP_CONTROLLER, log_);
  web_authentication_session_manager_.setSessionHandler(this);

  EnsureAccessoryActivationPolicy();
}

bool AppController::applicationShouldHandleReopen(appkit::NSApplication&, bool hasVisibleWindows) {
  EnsureAccessoryActivationPolicy();

  return handleReopen(hasVisibleWindows);
}

void AppController::applicationDidBecomeActive(const appkit::NSNotification&) { EnsureAccessoryActivationPolicy(); }

bool AppController::applicationShouldTerminateAfterLastWindowClosed(appkit::NSApplication&) {
  EnsureAccessoryActivationPolicy();
  allowApplicationToTerminate();
  // AppKit then sends `terminate:`, which reaches the platform's quit path.
  return true;
}
