#pragma once

#include "platform/foundation/json.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace notifications_helper {

// Cuts the byte stream of the command FIFO into lines and turns each line
// into a command object. A line is accepted when it is valid UTF-8 and its
// JSON value is an object; anything else is dropped without a trace and does
// not disturb the lines after it. The bytes after the last newline wait for
// the rest of their line.
//
// An unfinished line may grow to `kMaxLineBytes`; a longer one is dropped
// whole: its bytes are discarded up to the next newline, so a client that
// never sends a newline cannot make the helper's memory grow without bound.
//
// A line is one JSON object and nothing else: a line with a NUL byte is
// dropped (the JSON reader would stop there and take what came before for
// the whole line), and so is a line whose arrays and objects nest deeper
// than `kMaxNesting`, since copying and writing a value go one level of the
// stack per level of nesting.
class CommandLineFramer {
 public:
  static constexpr std::size_t kMaxLineBytes = 1024 * 1024;
  static constexpr std::size_t kMaxNesting = 64;

  // Calls `onCommand(foundation::JSONValue&&)` for each accepted object, in
  // line order.
  template <typename OnCommand>
  void feed(std::string_view bytes, OnCommand&& onCommand);

  // Bytes held for the unfinished line.
  std::size_t pendingBytes() const { return buffer_.size(); }

  // Parses one complete line (without its newline); empty when dropped.
  static std::optional<foundation::JSONValue> parseLine(std::string_view line);

 private:
  std::string buffer_;
  bool discarding_ = false;  // inside an overlong line, waiting for its newline
};

template <typename OnCommand>
void CommandLineFramer::feed(std::string_view bytes, OnCommand&& onCommand) {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) {
      if (discarding_) return;
      if (buffer_.size() + bytes.size() > kMaxLineBytes) {
        buffer_.clear();
        buffer_.shrink_to_fit();
        discarding_ = true;
        return;
      }
      buffer_.append(bytes);
      return;
    }
    const std::string_view head = bytes.substr(0, newline);
    bytes.remove_prefix(newline + 1);
    if (discarding_) {
      discarding_ = false;
      continue;
    }
    std::optional<foundation::JSONValue> command;
    if (buffer_.empty()) {
      command = parseLine(head);  // the common case: the whole line in one read
    } else if (buffer_.size() + head.size() > kMaxLineBytes) {
      buffer_.clear();
      buffer_.shrink_to_fit();
    } else {
      buffer_.append(head);
      command = parseLine(buffer_);
      buffer_.clear();
    }
    if (command) onCommand(std::move(*command));
  }
}

}  // namespace notifications_helper
