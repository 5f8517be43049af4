#include "platform/dispatch/semaphore.hpp"

namespace dispatch {

void Semaphore::signal() {
  // Notified under the lock: a waiter that takes the unit may destroy the
  // semaphore as soon as it returns, so signal must be done with it by then.
  std::lock_guard lock(mutex_);
  ++count_;
  available_.notify_one();
}

bool Semaphore::wait(std::optional<std::chrono::steady_clock::time_point> deadline) {
  std::unique_lock lock(mutex_);
  const auto ready = [this] { return count_ > 0; };
  if (deadline) {
    if (!available_.wait_until(lock, *deadline, ready)) return false;
  } else {
    available_.wait(lock, ready);
  }
  --count_;
  return true;
}

}  // namespace dispatch
