/*
 * Passes the main bundle's URL to Launch Services; the `true` asks for registration even when the
 * bundle is already registered.
 */
#include "notifications_helper/register_helper_bundle.hpp"

#include "platform/foundation/bundle.hpp"
#include "platform/launch_services/ls_register.hpp"

namespace notifications_helper {

void RegisterHelperBundle() {
  const auto bundle = foundation::Bundle::mainBundle();
  if (!bundle) return;
  const auto url = bundle->bundleURL();
  if (!url) return;
  (void)launch_services::LSRegisterURL(*url, true);
}

}  // namespace notifications_helper
