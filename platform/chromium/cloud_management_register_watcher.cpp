#include "platform/chromium/cloud_management_register_watcher.hpp"

#include "platform/appkit/application.hpp"
#include "platform/chromium/app_controller.hpp"

namespace chromium {

void ChromeBrowserCloudManagementRegisterWatcher::WaitUntilCloudPolicyEnrollmentFinished(bool showDialog) {
  waiting_ = true;
  if (showDialog) dialog_.emplace(true);
}

bool ChromeBrowserCloudManagementRegisterWatcher::FinishEnrollment(EnrollmentResult result) {
  // The dialog and the loop end first, so the second call finds nothing
  // pending and runs to its end.
  dialog_.reset();
  waiting_ = false;
  const bool goesOn = result == EnrollmentResult::kSucceeded || result == EnrollmentResult::kFailedAndContinue;
  if (!goesOn) {
    ending_ = true;
    return false;
  }
  if (AppController* controller = AppController::sharedController()) {
    controller->applicationDidFinishLaunching(
        appkit::NSNotification{appkit::NSApplicationDidFinishLaunchingNotification, appkit::NSApp()});
  }
  return true;
}

}  // namespace chromium
