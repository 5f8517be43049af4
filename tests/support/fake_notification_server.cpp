/*
 * Drives the server child over its pipes: commands go out as text lines on standard input, and
 * reports come back as one JSON object per line on standard output. All reading of reports goes
 * through nextEvent, which sets aside those of other kinds in kept_, so a test may ask for them in
 * another order than they arrived. The command methods write a line and then wait there for the
 * matching report.
 */
#include "tests/support/fake_notification_server.hpp"

#include <stdexcept>

namespace test_support {

std::string FakeNotificationServer::executablePath() { return TOVANU_FAKE_NOTIFICATION_SERVER; }

namespace {

// Puts the program path first, as argv[0], ahead of the caller's arguments.
std::vector<std::string> commandLine(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), FakeNotificationServer::executablePath());
  return arguments;
}

}  // namespace

FakeNotificationServer::FakeNotificationServer(const std::string& busAddress, std::vector<std::string> arguments)
    : process_(ChildProcess::start(executablePath(), commandLine(std::move(arguments)),
                                   ChildProcess::Options{{{"DBUS_SESSION_BUS_ADDRESS", busAddress}}, {}, false})) {}

bool FakeNotificationServer::waitReady(Milliseconds timeout) { return nextEvent("ready", timeout).has_value(); }

std::optional<nlohmann::json> FakeNotificationServer::nextEvent(std::string_view event, Milliseconds timeout) {
  // Kept reports arrived before anything still unread, so they are searched first, oldest first; a
  // match here is returned even with a zero timeout.
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if ((*it)["event"] == event) {
      auto found = std::move(*it);
      kept_.erase(it);
      return found;
    }
  }
  // One deadline covers all reads, so unrelated reports cannot prolong the wait: with 5000 ms, one
  // that arrives after 2000 ms leaves 3000 ms.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    auto line = process_.readStdoutLine(left);
    if (!line) return std::nullopt;
    // With exceptions off, bad JSON yields a discarded value, which is no object either, so the
    // check below catches both and quotes the line.
    auto parsed = nlohmann::json::parse(*line, nullptr, false);
    if (!parsed.is_object()) throw std::runtime_error("fake notification server wrote: " + *line);
    if (parsed["event"] == event) return parsed;
    kept_.push_back(std::move(parsed));
  }
}

// Id 7 with action "default" is sent as "action 7 default".
bool FakeNotificationServer::invokeAction(std::uint32_t id, const std::string& action, Milliseconds timeout) {
  process_.writeStdin("action " + std::to_string(id) + " " + action + "\n");
  return nextEvent("action_invoked", timeout).has_value();
}

bool FakeNotificationServer::closeNotification(std::uint32_t id, std::uint32_t reason, Milliseconds timeout) {
  process_.writeStdin("close " + std::to_string(id) + " " + std::to_string(reason) + "\n");
  return nextEvent("notification_closed", timeout).has_value();
}

bool FakeNotificationServer::withholdServerInformation(bool withhold, Milliseconds timeout) {
  process_.writeStdin(std::string("withhold ") + (withhold ? "1" : "0") + "\n");
  return nextEvent("withhold_server_information", timeout).has_value();
}

}  // namespace test_support

namespace test_support {

bool FakeNotificationServer::setNotifyReplyDelay(Milliseconds delay, Milliseconds timeout) {
  process_.writeStdin("notify-reply " + std::to_string(delay.count()) + "\n");
  return nextEvent("notify_reply", timeout).has_value();
}

// End of input is what tells the server to stop, so no command can follow this call.
bool FakeNotificationServer::quit(Milliseconds timeout) {
  process_.closeStdin();
  return process_.wait(timeout).has_value();
}

}  // namespace test_support
