/*
 * The setters, resume and cancel post their work to the queue, so resume uses whatever start time
 * is stored when its task runs. arm waits on the timer and, while the interval is positive,
 * re-arms itself from the callback. Each lambda holds a shared_ptr, so a pending wait keeps the
 * source alive.
 */
#include "platform/dispatch/timer_source.hpp"

namespace dispatch {

TimerSource::TimerSource(Private, std::shared_ptr<Queue> queue) : queue_(std::move(queue)), timer_(queue_->context()) {}

std::shared_ptr<TimerSource> TimerSource::create(std::shared_ptr<Queue> queue) {
  if (!queue) return nullptr;
  return std::make_shared<TimerSource>(Private{}, std::move(queue));
}

void TimerSource::setTimer(std::chrono::nanoseconds start, std::chrono::nanoseconds interval,
                           std::chrono::nanoseconds leeway) {
  // Taken at the call, so time spent queued does not postpone the first firing.
  const auto origin = std::chrono::steady_clock::now();
  queue_->async([self = shared_from_this(), start, interval, leeway, origin] {
    self->start_ = start;
    self->interval_ = interval;
    self->leeway_ = leeway;
    self->origin_ = origin;
  });
}

void TimerSource::setEventHandler(std::function<void()> handler) {
  queue_->async(
      [self = shared_from_this(), handler = std::move(handler)]() mutable { self->handler_ = std::move(handler); });
}

void TimerSource::resume() {
  queue_->async([self = shared_from_this()] { self->arm(self->origin_ + self->start_); });
}

void TimerSource::cancel() {
  queue_->async([self = shared_from_this()] {
    self->cancelled_ = true;
    self->timer_.cancel();
  });
}

void TimerSource::arm(std::chrono::steady_clock::time_point deadline) {
  if (cancelled_) return;
  timer_.expires_at(deadline);
  timer_.async_wait([self = shared_from_this(), deadline](const asio::error_code& error) {
    if (error || self->cancelled_) return;
    if (self->handler_) self->handler_();
    // Counted from the planned deadline, so late callbacks do not add up: 100 ms with a 50 ms
    // interval gives 150, then 200.
    if (self->interval_.count() > 0) self->arm(deadline + self->interval_);
  });
}

}  // namespace dispatch
