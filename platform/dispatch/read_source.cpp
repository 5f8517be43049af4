/*
 * Watches a descriptor by arming a one-shot asio wait again after each event. The handler, the
 * cancelled flag and the waits are touched on the queue, which is why the public methods post
 * there instead of locking. An armed wait holds a reference to the source, so the source lives
 * until it is cancelled or an error ends the wait.
 */
#include "platform/dispatch/read_source.hpp"

#include <fcntl.h>

#include <future>

namespace dispatch {

ReadSource::ReadSource(Private, std::shared_ptr<Queue> queue)
    : queue_(std::move(queue)), descriptor_(queue_->context()) {}

ReadSource::~ReadSource() {
  asio::error_code ignored;
  descriptor_.cancel(ignored);
  // Releasing keeps asio from closing the descriptor, which belongs to the caller.
  descriptor_.release();
}

std::shared_ptr<ReadSource> ReadSource::create(int fd, std::shared_ptr<Queue> queue) {
  if (fd < 0 || !queue || ::fcntl(fd, F_GETFD) == -1) return nullptr;
  auto source = std::make_shared<ReadSource>(Private{}, std::move(queue));
  asio::error_code error;
  source->descriptor_.assign(fd, error);
  if (error) {
    source->descriptor_.release();
    return nullptr;
  }
  return source;
}

void ReadSource::setEventHandler(std::function<void()> handler) {
  queue_->async(
      [self = shared_from_this(), handler = std::move(handler)]() mutable { self->handler_ = std::move(handler); });
}

void ReadSource::resume() {
  queue_->async([self = shared_from_this()] { self->arm(); });
}

void ReadSource::cancel() {
  queue_->async([self = shared_from_this()] { self->stop(); });
}

void ReadSource::stop() {
  cancelled_ = true;
  asio::error_code ignored;
  descriptor_.cancel(ignored);
  descriptor_.release();
}

void ReadSource::cancelAndWait() {
  // Waiting here would block the very thread that has to run stop.
  if (queue_->isCurrent()) {
    stop();
    return;
  }
  std::promise<void> stopped;
  queue_->async([self = shared_from_this(), &stopped] {
    self->stop();
    stopped.set_value();
  });
  stopped.get_future().wait();
}

void ReadSource::arm() {
  if (cancelled_) return;
  descriptor_.async_wait(asio::posix::stream_descriptor::wait_read,
                         [self = shared_from_this()](const asio::error_code& error) {
                           // A wait that already completed can still be queued without an error
                           // when stop runs, so the flag is checked too.
                           if (error || self->cancelled_) return;
                           if (self->handler_) self->handler_();
                           // Does nothing if the handler has just stopped the source through
                           // cancelAndWait.
                           self->arm();
                         });
}

}  // namespace dispatch
