#pragma once

#include <string>

namespace launch_services {

using OSStatus = int;
constexpr OSStatus noErr = 0;

// Registers the bundle at the file URL `url` (`update`: refresh an earlier
// registration). Nothing on Linux keeps such registrations, so this records
// nothing and answers noErr.
OSStatus LSRegisterURL(const std::string& url, bool update);

}  // namespace launch_services
