#include "platform/chromium/app/chrome_browser_cloud_management_register_watcher.hpp"

#include "platform/appkit/application.hpp"
#include "platform/chromium/app/app_controller.hpp"

namespace policy {

void ChromeBrowserCloudManagementRegisterWatcher::WaitUntilCloudPolicyEnrollmentFinished(bool show_dialog) {
  waiting_ = true;
  if (show_dialog) dialog_.emplace(true);
}

bool ChromeBrowserCloudManagementRegisterWatcher::FinishEnrollment(EnrollmentResult result) {
  // The dialog and the loop end first, so the second call finds nothing
  // pending and runs to its end.
  dialog_.reset();
  waiting_ = false;
  const bool goes_on = result == EnrollmentResult::kSucceeded || result == EnrollmentResult::kFailedAndContinue;
  if (!goes_on) {
    ending_ = true;
    return false;
  }
  if (AppController* controller = AppController::sharedController()) {
    controller->applicationDidFinishLaunching(
        appkit::NSNotification{appkit::NSApplicationDidFinishLaunchingNotification, appkit::NSApp()});
  }
  return true;
}

}  // namespace policy
