#include "platform/chromium/app/app_controller.hpp"

namespace {

AppController* g_shared_controller = nullptr;

constexpr const char* kSelf = "AppController";

}  // namespace

AppController::AppController(KeepAliveRegistry& keep_alives,
                             const policy::ChromeBrowserCloudManagementRegisterWatcher* enrollment,
                             std::shared_ptr<appkit::MessageLog> log)
    : keep_alives_(keep_alives), enrollment_(enrollment), log_(std::move(log)) {
  if (g_shared_controller == nullptr) g_shared_controller = this;
}

AppController::~AppController() {
  if (g_shared_controller == this) g_shared_controller = nullptr;
}

AppController* AppController::sharedController() { return g_shared_controller; }

void AppController::initMenuState() { log_->record(kSelf, "initMenuState"); }

void AppController::initProfileMenu() { log_->record(kSelf, "initProfileMenu"); }

void AppController::initShareMenu() { log_->record(kSelf, "initShareMenu"); }

bool AppController::IsCloudManagementEnrollmentPending() const {
  if (enrollment_ == nullptr) return false;
  const policy::EnterpriseStartupDialogView* dialog = enrollment_->startup_dialog();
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

void AppController::tryToTerminateApplication(appkit::NSApplication&) {
  log_->record(kSelf, "tryToTerminateApplication:");
  terminating_ = true;
}
