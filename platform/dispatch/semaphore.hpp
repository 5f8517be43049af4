#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace dispatch {

// A counting semaphore. `wait` takes one unit, blocking until one is there
// or the deadline has passed.
class Semaphore {
 public:
  explicit Semaphore(long count) : count_(count) {}

  void signal();

  // Without a deadline it waits as long as it takes. Returns false when the
  // deadline passed first.
  bool wait(std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

 private:
  std::mutex mutex_;
  std::condition_variable available_;
  long count_;
};

}  // namespace dispatch
