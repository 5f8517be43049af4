#pragma once

#include "notifications_helper/notification_manager.hpp"

#include <chrono>
#include <cstdio>

namespace notifications_helper {

// How long `--check` waits for the service's answer.
inline constexpr std::chrono::nanoseconds kCheckTimeout{5'000'000'000};

// `--check`: asks for the current permission, waits at most `timeout`, then
// writes the result line to `output`. The exit status: 0 for "granted", 1
// for "denied", 2 for any other word ("unknown" when no answer came).
int runCheck(NotificationManager& manager, std::FILE* output, std::chrono::nanoseconds timeout = kCheckTimeout);

// `--request`: asks for permission, waits for the answer as long as it
// takes, then writes the result line. The exit status: 0 if granted, 1 if not.
int runRequest(NotificationManager& manager, std::FILE* output);

}  // namespace notifications_helper
