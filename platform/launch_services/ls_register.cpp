#include "platform/launch_services/ls_register.hpp"

namespace launch_services {

OSStatus LSRegisterURL(const std::string& /*url*/, bool /*update*/) { return noErr; }

}  // namespace launch_services
