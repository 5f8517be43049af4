/*
 * Routes the application's quit request to the shared AppController, and names this class as the
 * one to make when no shared application exists.
 */
#include "platform/chromium/app/browser_cr_application.hpp"

#include "platform/chromium/app/app_controller.hpp"

appkit::NSApplication& BrowserCrApplication::sharedApplication() {
  return appkit::NSApplication::sharedApplication([] { return std::make_unique<BrowserCrApplication>(); });
}

void BrowserCrApplication::terminate() {
  AppController* controller = AppController::sharedController();
  // With no controller to decide, the base class handles the quit.
  if (controller == nullptr) {
    appkit::NSApplication::terminate();
    return;
  }
  log().record(receiverName(), "terminate:");
  controller->tryToTerminateApplication(*this);
}
