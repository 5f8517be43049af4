#pragma once

#include "platform/appkit/message_log.hpp"

#include <memory>

namespace appkit {

// The NSWindow class itself, for the messages sent to the class rather than
// to one window (`[NSWindow setAllowsAutomaticWindowTabbing:NO]`). Each is
// recorded as sent to "NSWindow" in the log the object was given.
class NSWindowClass {
 public:
  explicit NSWindowClass(std::shared_ptr<MessageLog> log);

  void setAllowsAutomaticWindowTabbing(bool allows);
  bool allowsAutomaticWindowTabbing() const { return allowsAutomaticWindowTabbing_; }

 private:
  std::shared_ptr<MessageLog> log_;
  bool allowsAutomaticWindowTabbing_ = true;
};

}  // namespace appkit
