#pragma once

#include "platform/dispatch/queue.hpp"

#include <asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace dispatch {

// Calls its handler on its queue first `start` after `setTimer`, then every
// `interval`. The leeway is how late a firing may come; the timer honours it
// by never firing early, and Asio fires as close to the deadline as it can.
class TimerSource : public std::enable_shared_from_this<TimerSource> {
 public:
  static std::shared_ptr<TimerSource> create(std::shared_ptr<Queue> queue);

  void setTimer(std::chrono::nanoseconds start, std::chrono::nanoseconds interval, std::chrono::nanoseconds leeway);
  void setEventHandler(std::function<void()> handler);
  void resume();
  void cancel();

  std::chrono::nanoseconds leeway() const { return leeway_; }

 private:
  struct Private {};

 public:
  TimerSource(Private, std::shared_ptr<Queue> queue);

 private:
  void arm(std::chrono::steady_clock::time_point deadline);

  std::shared_ptr<Queue> queue_;
  asio::steady_timer timer_;
  std::function<void()> handler_;
  std::chrono::nanoseconds start_{0};
  std::chrono::nanoseconds interval_{0};
  std::chrono::nanoseconds leeway_{0};
  std::chrono::steady_clock::time_point origin_{};
  bool cancelled_ = false;
};

}  // namespace dispatch
