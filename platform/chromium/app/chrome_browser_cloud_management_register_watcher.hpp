#pragma once

#include "platform/chromium/app/enterprise_startup_dialog_view.hpp"

#include <optional>

namespace policy {

// Watches the machine-level cloud-management enrollment at start-up. While
// it waits (a nested run loop), the application's launch is held back; when
// the wait ends in a way the browser can go on from, the shared
// AppController is sent `applicationDidFinishLaunching:` once more.
class ChromeBrowserCloudManagementRegisterWatcher {
 public:
  enum class EnrollmentResult {
    kSucceeded,
    // The enrollment failed, but the browser may start without it.
    kFailedAndContinue,
    kQuit,
    kRestart,
  };

  // Starts the wait (`WaitUntilCloudPolicyEnrollmentFinished`'s nested loop);
  // with `show_dialog` the start-up dialog is shown meanwhile.
  void WaitUntilCloudPolicyEnrollmentFinished(bool show_dialog);

  // Ends the wait: the dialog closes and the loop stops. On success, or a
  // failure the browser goes on from, the shared AppController receives a
  // second `applicationDidFinishLaunching:` with a new notification whose
  // object is NSApp. A quit or restart sends nothing; the process ends.
  // Returns whether the browser goes on.
  bool FinishEnrollment(EnrollmentResult result);

  // The start-up dialog, while it exists.
  const EnterpriseStartupDialogView* startup_dialog() const { return dialog_ ? &*dialog_ : nullptr; }
  // Whether the wait still runs its nested loop.
  bool IsWaitingForEnrollment() const { return waiting_; }
  // Whether the process is ending because of the enrollment's outcome.
  bool IsProcessEnding() const { return ending_; }

  // The dialog for callers that show or close it on their own.
  void SetStartupDialog(std::optional<EnterpriseStartupDialogView> dialog) { dialog_ = dialog; }

 private:
  std::optional<EnterpriseStartupDialogView> dialog_;
  bool waiting_ = false;
  bool ending_ = false;
};

}  // namespace policy
