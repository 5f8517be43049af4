/*
 * Wraps the platform's application delegate so that each of these callbacks ends up applying the
 * accessory activation policy through one shared helper. The launch callbacks run the platform's
 * steps first, so the policy has the last word over whatever those steps set.
 */
#include "login_browser/app_controller.hpp"

#include "login_browser/ensure_accessory_activation_policy.hpp"

namespace login_browser {

void AppController::mainMenuCreated() {
  chromium::AppController::mainMenuCreated();
  EnsureAccessoryActivationPolicy();
}

void AppController::applicationWillFinishLaunching(const appkit::NSNotification& notification) {
  chromium::AppController::applicationWillFinishLaunching(notification);
  EnsureAccessoryActivationPolicy();
}

void AppController::applicationDidFinishLaunching(const appkit::NSNotification& notification) {
  // Returning here skips the policy as well as the launch steps.
  if (IsCloudManagementEnrollmentPending()) return;
  RunDidFinishLaunchingSteps(notification);
  EnsureAccessoryActivationPolicy();
}

bool AppController::applicationShouldHandleReopen(appkit::NSApplication& application, bool hasVisibleWindows) {
  EnsureAccessoryActivationPolicy();
  return chromium::AppController::applicationShouldHandleReopen(application, hasVisibleWindows);
}

void AppController::applicationDidBecomeActive(const appkit::NSNotification&) { EnsureAccessoryActivationPolicy(); }

bool AppController::applicationShouldTerminateAfterLastWindowClosed(appkit::NSApplication&) {
  EnsureAccessoryActivationPolicy();
  // Has to come before the answer, because returning true sends the application on to terminate.
  allowApplicationToTerminate();
  return true;
}

}  // namespace login_browser
