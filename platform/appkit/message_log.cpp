/*
 * Keeps an ordered transcript of messages behind one mutex. Each log method holds the lock for its
 * whole body, so a reader sees the log between two records and not in the middle of one.
 */
#include "platform/appkit/message_log.hpp"

#include <algorithm>

namespace appkit {

std::string Message::text() const {
  std::string out = receiver + " " + selector;
  if (!argument.empty()) out += " " + argument;
  return out;
}

void MessageLog::record(std::string receiver, std::string selector, std::string argument) {
  std::lock_guard lock(mutex_);
  messages_.push_back({std::move(receiver), std::move(selector), std::move(argument)});
}

std::vector<Message> MessageLog::messages() const {
  std::lock_guard lock(mutex_);
  // The copy is made before the lock is released, so the caller can walk it while other threads go
  // on recording.
  return messages_;
}

std::vector<std::string> MessageLog::lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(messages_.size());
  for (const Message& message : messages_) out.push_back(message.text());
  return out;
}

std::size_t MessageLog::count(std::string_view selector) const {
  std::lock_guard lock(mutex_);
  // Compares whole selectors, so a missing trailing colon counts as no match.
  return static_cast<std::size_t>(
      std::count_if(messages_.begin(), messages_.end(), [&](const Message& m) { return m.selector == selector; }));
}

void MessageLog::clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace appkit
