#pragma once

#include "tests/support/child_process.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The test notification server (tests/platform/user_notifications/
// fake_notification_server.cpp) as a child process on a given bus. Each
// method that plays the user's part returns once the server has said it
// sent the signal, so what follows in the test happens after it on the bus.
class FakeNotificationServer {
 public:
  using Milliseconds = std::chrono::milliseconds;

  // The built server program.
  static std::string executablePath();

  // Starts the server on the bus at `busAddress`, with the server
  // program's `arguments` ("--no-body-markup", "--name NAME", "--replace").
  explicit FakeNotificationServer(const std::string& busAddress, std::vector<std::string> arguments = {});

  // Waits until the server owns org.freedesktop.Notifications.
  bool waitReady(Milliseconds timeout = Milliseconds(5000));

  // The next report with "event" equal to `event`, parsed; reports of other
  // kinds that come first are kept for later calls. Empty on timeout.
  std::optional<nlohmann::json> nextEvent(std::string_view event, Milliseconds timeout = Milliseconds(5000));

  // The next recorded Notify call: "app_name", "replaces_id", "app_icon",
  // "summary", "body", "actions" (array of strings, key then label),
  // "hints" (object of strings and numbers), "expire_timeout" and "id" (the
  // id the server returned).
  std::optional<nlohmann::json> nextNotify(Milliseconds timeout = Milliseconds(5000)) {
    return nextEvent("notify", timeout);
  }

  // Emits ActionInvoked(id, action); false when the server did not confirm.
  bool invokeAction(std::uint32_t id, const std::string& action, Milliseconds timeout = Milliseconds(5000));

  // Emits NotificationClosed(id, reason) (reason 2: dismissed by the user).
  bool closeNotification(std::uint32_t id, std::uint32_t reason = 2, Milliseconds timeout = Milliseconds(5000));

  // While true, GetServerInformation calls get no answer at all.
  bool withholdServerInformation(bool withhold, Milliseconds timeout = Milliseconds(5000));

  // Later Notify calls are answered `delay` late; never when `delay` is
  // negative.
  bool setNotifyReplyDelay(Milliseconds delay, Milliseconds timeout = Milliseconds(5000));

  // Ends the server, as a server that stops or restarts does; true once it
  // has gone.
  bool quit(Milliseconds timeout = Milliseconds(5000));

  pid_t pid() const { return process_.pid(); }

  // Everything the server wrote to standard error so far (for messages).
  const std::string& stderrText() const { return process_.stderrText(); }

 private:
  ChildProcess process_;
  std::deque<nlohmann::json> kept_;
};

}  // namespace test_support
