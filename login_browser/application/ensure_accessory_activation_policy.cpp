#include "login_browser/application/ensure_accessory_activation_policy.hpp"

#include "platform/appkit/application.hpp"
#include "platform/dispatch/queue.hpp"

namespace {

void ApplyAccessoryPolicy() {
  // Like a message to nil, nothing happens before the application exists.
  appkit::NSApplication* app = appkit::NSApp();
  if (app == nullptr) return;
  if (app->activationPolicy() != appkit::NSApplicationActivationPolicyAccessory) {
    // A refusal is not looked at: the next point that runs this step tries
    // again.
    (void)app->setActivationPolicy(appkit::NSApplicationActivationPolicyAccessory);
  }
}

}  // namespace

void EnsureAccessoryActivationPolicy() {
  if (dispatch::isMainThread()) {
    ApplyAccessoryPolicy();
    return;
  }
  dispatch::Queue::main().async([] { ApplyAccessoryPolicy(); });
}
