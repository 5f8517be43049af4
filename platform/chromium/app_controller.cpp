/*
 * Runs the delegate's launch, reopen and quit steps and records them in order in the log.
 * Launching is gated by the enrollment watcher; once past the gate, the controller takes a
 * keep-alive that lasts until allowApplicationToTerminate or its own destruction. Methods write to
 * the log without a null test, so the constructor needs a real one.
 */
#include "platform/chromium/app_controller.hpp"

namespace chromium {
namespace {

AppController* gSharedController = nullptr;

constexpr const char* kSelf = "AppController";

}  // namespace

AppController::AppController(KeepAliveRegistry& keepAlives,
                             const ChromeBrowserCloudManagementRegisterWatcher* enrollment,
                             std::shared_ptr<appkit::MessageLog> log)
    : keepAlives_(keepAlives), enrollment_(enrollment), log_(std::move(log)) {
  if (gSharedController == nullptr) gSharedController = this;
}

AppController::~AppController() {
  // Only the shared controller clears the pointer, so the end of a second one leaves the first in
  // place. Afterwards the pointer stays null until another controller is constructed.
  if (gSharedController == this) gSharedController = nullptr;
}

AppController* AppController::sharedController() { return gSharedController; }

void AppController::mainMenuCreated() {
  log_->record("NSNotificationCenter", "addObserver:selector:name:object:", "windowDidResignKey:");
  log_->record("NSNotificationCenter", "addObserver:selector:name:object:", "windowDidBecomeMain:");
  log_->record("NSWorkspaceNotificationCenter", "addObserver:selector:name:object:", "willPowerOff:");
  log_->record(kSelf, "initMenuState");
  log_->record(kSelf, "initProfileMenu");
}

void AppController::applicationWillFinishLaunching(const appkit::NSNotification&) {
  log_->record("NSWindow", "setAllowsAutomaticWindowTabbing:", appkit::boolText(false));
  log_->record(kSelf, "initShareMenu");
}

bool AppController::IsCloudManagementEnrollmentPending() const {
  if (enrollment_ == nullptr) return false;
  const EnterpriseStartupDialogView* dialog = enrollment_->startup_dialog();
  // Either sign is enough: a dialog still showing holds the launch back even when the wait is
  // over.
  return (dialog != nullptr && dialog->IsShowing()) || enrollment_->IsWaitingForEnrollment();
}

void AppController::applicationDidFinishLaunching(const appkit::NSNotification& notification) {
  // Nothing is recorded or kept for later, so the launch steps need another such message once the
  // enrollment is done.
  if (IsCloudManagementEnrollmentPending()) return;
  RunDidFinishLaunchingSteps(notification);
}

void AppController::RunDidFinishLaunchingSteps(const appkit::NSNotification&) {
  // A repeated run replaces the hold instead of adding a second: this controller's share of the
  // count goes 1, 0, 1.
  keepAlive_.reset();
  keepAlive_.emplace(keepAlives_, KeepAliveOrigin::APP_CONTROLLER);
  log_->record("ScopedKeepAlive", "new", "APP_CONTROLLER");
  log_->record("ASWebAuthenticationSessionWebBrowserSessionManager", "setSessionHandler:", kSelf);
}

bool AppController::applicationShouldHandleReopen(appkit::NSApplication&, bool hasVisibleWindows) {
  log_->record(kSelf, "handleReopen", hasVisibleWindows ? "visibleWindows" : "noVisibleWindows");
  return false;
}

void AppController::allowApplicationToTerminate() {
  log_->record(kSelf, "allowApplicationToTerminate");
  // Without a hold there is no release to record, so a second call logs only its own name.
  if (!keepAlive_) return;
  keepAlive_.reset();
  log_->record("ScopedKeepAlive", "delete", "APP_CONTROLLER");
}

void AppController::tryToTerminateApplication(appkit::NSApplication&) {
  log_->record(kSelf, "tryToTerminateApplication:");
  // Only the flag changes here; the keep-alive stays held until allowApplicationToTerminate is
  // called.
  terminating_ = true;
}

}  // namespace chromium
