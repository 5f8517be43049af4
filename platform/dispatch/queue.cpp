#include "platform/dispatch/queue.hpp"

#include <pthread.h>

#include <cstdlib>

namespace dispatch {
namespace {

// Static initialisation runs on the thread that later enters `main`.
const std::thread::id kMainThreadId = std::this_thread::get_id();

// What a queue's thread is called in ps, top and debuggers: the last part of
// its reverse-DNS label, as far as the 15 characters a thread name holds.
std::string threadName(const std::string& label) {
  const auto dot = label.rfind('.');
  return label.substr(dot == std::string::npos ? 0 : dot + 1, 15);
}

}  // namespace

Queue::Queue(Private, std::string label, bool ownThread) : label_(std::move(label)) {
  if (ownThread) {
    thread_ = std::thread([loop = loop_, name = threadName(label_)] {
      ::pthread_setname_np(::pthread_self(), name.c_str());
      loop->context.run();
    });
    runner_ = thread_.get_id();
  } else {
    runner_ = kMainThreadId;
  }
}

Queue::~Queue() {
  loop_->work.reset();
  loop_->context.stop();
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
    } else {
      thread_.join();
    }
  }
}

std::shared_ptr<Queue> Queue::createSerial(std::string label) {
  return std::make_shared<Queue>(Private{}, std::move(label), true);
}

Queue& Queue::main() {
  // Never destroyed: blocks may still be queued while the process exits.
  static Queue* const mainQueue = new Queue(Private{}, "com.apple.main-thread", false);
  return *mainQueue;
}

void Queue::async(std::function<void()> block) { asio::post(loop_->context, std::move(block)); }

bool Queue::isCurrent() const { return std::this_thread::get_id() == runner_; }

void runMain() {
  Queue& queue = Queue::main();
  for (;;) {
    queue.loop_->context.run();
    queue.loop_->context.restart();
  }
}

std::size_t drainMainQueue() {
  Queue& queue = Queue::main();
  std::size_t total = 0;
  for (;;) {
    const std::size_t ran = queue.loop_->context.poll();
    queue.loop_->context.restart();
    if (ran == 0) return total;
    total += ran;
  }
}

bool isMainThread() { return std::this_thread::get_id() == kMainThreadId; }

}  // namespace dispatch
