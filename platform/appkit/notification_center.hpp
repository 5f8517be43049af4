#pragma once

#include "platform/appkit/message_log.hpp"

#include <memory>
#include <string>

namespace appkit {

// A notification center as an application's objects register with it (the
// default center, or the workspace's). It keeps no observers: each
// registration is recorded, under the center's name, with the selector the
// observer is to receive.
class NSNotificationCenter {
 public:
  NSNotificationCenter(std::string name, std::shared_ptr<MessageLog> log);

  // `addObserver:selector:name:object:` for `observer`, with the notification
  // `name`, from any object.
  void addObserver(const void* observer, const char* selector, const char* name);

 private:
  std::string name_;
  std::shared_ptr<MessageLog> log_;
};

// The names of the notifications the browser's application delegate
// registers for.
inline constexpr const char* NSWindowDidResignKeyNotification = "NSWindowDidResignKeyNotification";
inline constexpr const char* NSWindowDidBecomeMainNotification = "NSWindowDidBecomeMainNotification";
inline constexpr const char* NSWorkspaceWillPowerOffNotification = "NSWorkspaceWillPowerOffNotification";

}  // namespace appkit
