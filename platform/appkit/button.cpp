/*
 * Keeps a title-bar button's hidden and enabled flags and records both reads and writes of them,
 * under the button's name, in a log shared with the caller that supplied it.
 */
#include "platform/appkit/button.hpp"

namespace appkit {

NSButton::NSButton(std::string name, std::shared_ptr<MessageLog> log) : name_(std::move(name)), log_(std::move(log)) {}

void NSButton::setHidden(bool hidden) {
  log_->record(name_, "setHidden:", boolText(hidden));
  hidden_ = hidden;
}

bool NSButton::isHidden() {
  log_->record(name_, "isHidden");
  return hidden_;
}

void NSButton::setEnabled(bool enabled) {
  log_->record(name_, "setEnabled:", boolText(enabled));
  enabled_ = enabled;
}

bool NSButton::isEnabled() {
  log_->record(name_, "isEnabled");
  return enabled_;
}

}  // namespace appkit
