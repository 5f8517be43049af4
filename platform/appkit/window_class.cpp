/*
 * Logs the class-wide tabbing switch and then stores it; reading it back through the getter leaves
 * no record.
 */
#include "platform/appkit/window_class.hpp"

namespace appkit {

NSWindowClass::NSWindowClass(std::shared_ptr<MessageLog> log) : log_(std::move(log)) {}

void NSWindowClass::setAllowsAutomaticWindowTabbing(bool allows) {
  log_->record("NSWindow", "setAllowsAutomaticWindowTabbing:", boolText(allows));
  allowsAutomaticWindowTabbing_ = allows;
}

}  // namespace appkit
