#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace dispatch {

[[noreturn]] void runMain();
std::size_t drainMainQueue();

// A serial work queue: blocks submitted to it run one at a time, in order.
// A queue made by `createSerial` owns one thread that runs its blocks, named
// after the last part of the label ("com.tovanu.app.helper.pipe" runs on
// "pipe"); the main queue runs its blocks on the main thread inside
// `runMain`.
class Queue {
 public:
  static std::shared_ptr<Queue> createSerial(std::string label);

  // The process's main queue. It lives as long as the process.
  static Queue& main();

  ~Queue();
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  // Submits a block and returns at once.
  void async(std::function<void()> block);

  const std::string& label() const { return label_; }

  // True when the caller runs on this queue.
  bool isCurrent() const;

  // The event loop behind the queue; sources attach their waits to it.
  asio::io_context& context() { return loop_->context; }

 private:
  struct Private {};

 public:
  Queue(Private, std::string label, bool ownThread);

 private:
  friend void runMain();
  friend std::size_t drainMainQueue();

  // The loop outlives the Queue object while its thread still runs in it:
  // the last reference to a queue may go inside one of its own blocks.
  struct Loop {
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  };

  std::string label_;
  std::shared_ptr<Loop> loop_ = std::make_shared<Loop>();
  std::thread thread_;
  std::thread::id runner_;
};

// Runs the main queue on the calling thread; does not return.
[[noreturn]] void runMain();

// Runs the blocks the main queue holds now (and those they submit), then
// returns how many ran. For callers that drive the main queue step by step.
std::size_t drainMainQueue();

// True on the process's main thread (the one that ran static initialisation
// and `main`).
bool isMainThread();

}  // namespace dispatch
