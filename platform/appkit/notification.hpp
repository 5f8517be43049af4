#pragma once

#include <string>

namespace appkit {

class NSApplication;

// The application's notifications as its delegate receives them: the
// notification's name and its object (the application).
struct NSNotification {
  std::string name;
  NSApplication* object = nullptr;
};

inline constexpr const char* NSApplicationWillFinishLaunchingNotification =
    "NSApplicationWillFinishLaunchingNotification";
inline constexpr const char* NSApplicationDidFinishLaunchingNotification =
    "NSApplicationDidFinishLaunchingNotification";
inline constexpr const char* NSApplicationDidBecomeActiveNotification = "NSApplicationDidBecomeActiveNotification";

}  // namespace appkit
