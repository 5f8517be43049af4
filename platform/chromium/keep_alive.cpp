/*
 * Holds a registry's count one higher while a ScopedKeepAlive lives, so the registry must outlive
 * it.
 */
#include "platform/chromium/keep_alive.hpp"

namespace chromium {

ScopedKeepAlive::ScopedKeepAlive(KeepAliveRegistry& registry, KeepAliveOrigin origin)
    : registry_(registry), origin_(origin) {
  ++registry_.count_;
}

ScopedKeepAlive::~ScopedKeepAlive() { --registry_.count_; }

}  // namespace chromium
