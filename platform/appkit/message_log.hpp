#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace appkit {

// One message sent to a stand-in object: who received it, its selector and
// its argument written out as text (empty for none).
struct Message {
  std::string receiver;
  std::string selector;
  std::string argument;

  // "receiver selector" or "receiver selector argument".
  std::string text() const;

  friend bool operator==(const Message&, const Message&) = default;
};

// The messages a group of stand-in objects were sent, in the order they
// arrived. Objects that share one log give a single transcript, so a caller
// can see how messages to different objects interleave.
class MessageLog {
 public:
  void record(std::string receiver, std::string selector, std::string argument = {});

  std::vector<Message> messages() const;
  // The messages as `Message::text()` lines.
  std::vector<std::string> lines() const;
  // How many messages carried `selector`.
  std::size_t count(std::string_view selector) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Message> messages_;
};

// Text for a BOOL argument, as the messages print it.
inline const char* boolText(bool value) { return value ? "YES" : "NO"; }

}  // namespace appkit
