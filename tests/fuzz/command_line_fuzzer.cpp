// Drives the FIFO line framing and command handling with arbitrary bytes,
// cut into writes of arbitrary sizes, against an in-memory notification
// center. SHUTDOWN ends the process by design, so it is left out. The seeds
// reach nesting around the limit and NUL bytes inside and after objects.
#include "notifications_helper/command_line_framer.hpp"
#include "notifications_helper/json_nesting.hpp"
#include "notifications_helper/notification_manager.hpp"
#include "platform/user_notifications/memory_notification_center.hpp"

#include <cstdint>
#include <cstdio>

namespace {

std::FILE* sink() {
  static std::FILE* const devNull = std::fopen("/dev/null", "w");
  return devNull;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  user_notifications::MemoryNotificationCenter center;
  auto manager = notifications_helper::NotificationManager::create(center, sink());
  // The first byte picks the write size, so a line is split differently
  // from run to run.
  const std::size_t step = 1 + data[0] % 97;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  notifications_helper::CommandLineFramer framer;
  std::size_t accepted = 0;
  while (!bytes.empty()) {
    const auto chunk = bytes.substr(0, step);
    bytes.remove_prefix(chunk.size());
    framer.feed(chunk, [&](foundation::JSONValue&& command) {
      if (!command.is_object()) __builtin_trap();
      // What is handed over may be copied and written again without
      // running out of stack.
      if (notifications_helper::jsonNestsDeeperThan(command.dump(),
                                                    notifications_helper::CommandLineFramer::kMaxNesting)) {
        __builtin_trap();
      }
      ++accepted;
      const auto name = command.find("command");
      if (name != command.end() && name->is_string() && *name == "SHUTDOWN") return;
      manager->handleCommand(command);
    });
    if (framer.pendingBytes() > notifications_helper::CommandLineFramer::kMaxLineBytes) __builtin_trap();
  }
  (void)accepted;
  return 0;
}
