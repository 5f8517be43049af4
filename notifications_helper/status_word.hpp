#pragma once

#include "platform/user_notifications/notification_types.hpp"

#include <string>

namespace notifications_helper {

// The word the helper reports for an authorization status: "notDetermined",
// "denied", "granted", "provisional", or "unknown" for any other value.
std::string statusWord(user_notifications::AuthorizationStatus status);

}  // namespace notifications_helper
