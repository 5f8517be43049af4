#pragma once

#include "platform/dispatch/queue.hpp"

#include <asio/posix/stream_descriptor.hpp>

#include <functional>
#include <memory>

namespace dispatch {

// Calls its handler on its queue each time the descriptor has bytes to read
// (or has reached end of file or an error), for as long as it is resumed.
// The source watches the descriptor; it neither reads nor closes it.
class ReadSource : public std::enable_shared_from_this<ReadSource> {
 public:
  // Returns null when the descriptor cannot be watched.
  static std::shared_ptr<ReadSource> create(int fd, std::shared_ptr<Queue> queue);

  ~ReadSource();

  void setEventHandler(std::function<void()> handler);
  void resume();
  void cancel();

  // Cancels the source and returns once it has let go of the descriptor,
  // so the caller may close it. Runs at once when called on the source's
  // queue.
  void cancelAndWait();

 private:
  struct Private {};

 public:
  ReadSource(Private, std::shared_ptr<Queue> queue);

 private:
  void arm();
  void stop();

  std::shared_ptr<Queue> queue_;
  asio::posix::stream_descriptor descriptor_;
  std::function<void()> handler_;
  bool cancelled_ = false;
};

}  // namespace dispatch
