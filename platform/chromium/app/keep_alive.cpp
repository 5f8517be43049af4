/*
 * Ties a count in the registry to an object's lifetime: the constructor adds one and the
 * destructor takes it off. The registry is held by reference and must outlive the hold.
 */
#include "platform/chromium/app/keep_alive.hpp"

namespace {

const char* OriginName(KeepAliveOrigin origin) {
  switch (origin) {
    case KeepAliveOrigin::APP_CONTROLLER:
      return "APP_CONTROLLER";
  }
  // Reached only by a value that is no named enumerator.
  return "UNKNOWN";
}

}  // namespace

ScopedKeepAlive::ScopedKeepAlive(KeepAliveRegistry& registry, KeepAliveOrigin origin,
                                 std::shared_ptr<appkit::MessageLog> log)
    : registry_(registry), origin_(origin), log_(std::move(log)) {
  ++registry_.count_;
  if (log_) log_->record("ScopedKeepAlive", "new", OriginName(origin_));
}

ScopedKeepAlive::~ScopedKeepAlive() {
  --registry_.count_;
  if (log_) log_->record("ScopedKeepAlive", "delete", OriginName(origin_));
}
