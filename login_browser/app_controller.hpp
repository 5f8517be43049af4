#pragma once

#include "platform/chromium/app_controller.hpp"

namespace login_browser {

// The browser's application delegate with the login browser's changes: the
// accessory policy is applied again at each point where the application or
// the platform may have changed it, and the application quits when its last
// window closes.
class AppController final : public chromium::AppController {
 public:
  using chromium::AppController::AppController;

  // The platform's steps, then the policy.
  void mainMenuCreated() override;
  void applicationWillFinishLaunching(const appkit::NSNotification& notification) override;
  // Does nothing while the start-up enrollment is pending (the platform
  // sends it again when the enrollment lets the browser go on); otherwise
  // the platform's steps, then the policy.
  void applicationDidFinishLaunching(const appkit::NSNotification& notification) override;
  // The policy first; the answer stays the platform's.
  bool applicationShouldHandleReopen(appkit::NSApplication& application, bool hasVisibleWindows) override;

  void applicationDidBecomeActive(const appkit::NSNotification& notification) override;
  // The policy, the launch keep-alive released, then YES: the application
  // goes on to `terminate:` and the platform's quit path.
  bool applicationShouldTerminateAfterLastWindowClosed(appkit::NSApplication& application) override;
};

}  // namespace login_browser
