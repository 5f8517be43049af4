#include "register_helper_bundle.hpp"

#include "foundation/bundle.hpp"
#include "launch_services/ls_register.hpp"

namespace notifications_helper {

void RegisterHelperBundle() {
  const auto bundle = foundation::Bundle::mainBundle();
  if (!bundle) return;
  const auto url = bundle->bundleURL();
  if (!url) return;
  (void)launch_services::LSRegisterURL(*url, true);
}

}  // namespace notifications_helper
