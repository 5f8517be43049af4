/*
 * Turns a registration into one log record; the observer and the notification name are left out of
 * it. The selector must not be null, since it becomes a std::string.
 */
#include "platform/appkit/notification_center.hpp"

namespace appkit {

NSNotificationCenter::NSNotificationCenter(std::string name, std::shared_ptr<MessageLog> log)
    : name_(std::move(name)), log_(std::move(log)) {}

void NSNotificationCenter::addObserver(const void*, const char* selector, const char*) {
  log_->record(name_, "addObserver:selector:name:object:", selector);
}

}  // namespace appkit
