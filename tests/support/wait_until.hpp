#pragma once

#include <chrono>
#include <thread>

namespace test_support {

// Polls `condition` every 20 ms until it holds; false once `timeout` has
// passed without it. For what a test can only observe from outside (a
// window drawn, a name owned on the bus, a file written by a child).
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace test_support
