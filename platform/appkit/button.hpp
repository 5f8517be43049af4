#pragma once

#include "platform/appkit/message_log.hpp"

#include <memory>
#include <string>

namespace appkit {

// One of a window's title-bar buttons. It records its messages in its
// window's log, under its own name ("miniaturizeButton", …).
class NSButton {
 public:
  NSButton(std::string name, std::shared_ptr<MessageLog> log);

  void setHidden(bool hidden);
  bool isHidden();
  void setEnabled(bool enabled);
  bool isEnabled();

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<MessageLog> log_;
  bool hidden_ = false;
  bool enabled_ = true;
};

}  // namespace appkit
