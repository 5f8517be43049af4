#include "notifications_helper/one_shot.hpp"

#include "notifications_helper/json_line.hpp"
#include "platform/dispatch/semaphore.hpp"

#include <memory>
#include <mutex>

namespace notifications_helper {
namespace {

// The answer crosses from the service's thread to the main thread. Once the
// main thread has taken the answer, a late one must change nothing, so the
// taking closes the slot under the same lock the callback writes with.
template <typename T>
struct AnswerSlot {
  std::mutex mutex;
  T value;
  bool closed = false;
  dispatch::Semaphore arrived{0};

  explicit AnswerSlot(T initial) : value(std::move(initial)) {}

  void store(T answer) {
    {
      std::lock_guard lock(mutex);
      if (closed) return;
      value = std::move(answer);
    }
    arrived.signal();
  }

  T take() {
    std::lock_guard lock(mutex);
    closed = true;
    return value;
  }
};

void writeLine(std::FILE* output, const foundation::JSONValue& object) {
  if (const auto line = jsonLine(object)) std::fwrite(line->data(), 1, line->size(), output);
}

}  // namespace

int runCheck(NotificationManager& manager, std::FILE* output, std::chrono::nanoseconds timeout) {
  auto slot = std::make_shared<AnswerSlot<std::string>>("unknown");
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  manager.checkPermissionWithCompletion([slot](std::string word) { slot->store(std::move(word)); });
  slot->arrived.wait(deadline);
  const std::string status = slot->take();
  writeLine(output, foundation::JSONValue{{"status", status}, {"success", true}});
  if (status == "granted") return 0;
  if (status == "denied") return 1;
  return 2;
}

int runRequest(NotificationManager& manager, std::FILE* output) {
  auto slot = std::make_shared<AnswerSlot<bool>>(false);
  manager.requestPermissionWithCompletion([slot](bool granted) { slot->store(granted); });
  slot->arrived.wait();
  const bool granted = slot->take();
  writeLine(output, foundation::JSONValue{{"granted", granted}, {"success", true}});
  return granted ? 0 : 1;
}

}  // namespace notifications_helper
