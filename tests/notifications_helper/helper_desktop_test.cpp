// The built helper against a notification server on a private D-Bus session:
// what the service is sent, and what the client reads back.
#include "tests/notifications_helper/helper_process.hpp"
#include "tests/support/dbus_session.hpp"
#include "tests/support/fake_notification_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace notifications_helper {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;

json nextLine(ChildProcess& daemon) {
  const auto line = daemon.readStdoutLine(10s);
  return line ? json::parse(*line) : json("<no line>");
}

class WithServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.waitReady()) << server.stderrText(); }
  void TearDown() override { ::unlink(kTestFifoPath); }

  test_support::DbusSession bus;
  test_support::FakeNotificationServer server{bus.address()};
};

TEST_F(WithServer, PermissionResponsesSayGranted) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n{\"command\":\"REQUEST_PERMISSION\"}\n");
  std::vector<json> lines{nextLine(daemon), nextLine(daemon)};
  std::sort(lines.begin(), lines.end());  // answered in any order
  const std::vector<json> expected{{{"command", "CHECK_PERMISSION"}, {"status", "granted"}},
                                   {{"command", "REQUEST_PERMISSION"}, {"granted", true}}};
  EXPECT_EQ(lines, expected);
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, ShowsTheNotificationWithItsActionsAndReportsClicks) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo(
      R"({"command":"SHOW_NOTIFICATION","id":"n1","title":"Ana Souza","subtitle":"Lunch","body":"At noon?","accountId":"ana@example.com","messageId":"m1"})"
      "\n");
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify) << server.stderrText();
  EXPECT_EQ((*notify)["summary"], "Ana Souza");
  EXPECT_EQ((*notify)["body"], "Lunch\nAt noon?");
  EXPECT_EQ((*notify)["hints"]["sound-name"], "message-new-email");
  const auto& actions = (*notify)["actions"];
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0], "default");
  EXPECT_EQ(actions[2], "OPEN_ACTION");
  EXPECT_EQ(actions[3], "Open");
  EXPECT_EQ(actions[4], "OPEN_NEW_PANEL_ACTION");
  EXPECT_EQ(actions[5], "Open in New Panel");
  const auto id = (*notify)["id"].get<std::uint32_t>();

  const json clicked = {
      {"event", "NOTIFICATION_CLICKED"}, {"id", "n1"}, {"accountId", "ana@example.com"}, {"messageId", "m1"}};
  json newPanel = clicked;
  newPanel["event"] = "NOTIFICATION_CLICKED_NEW_PANEL";
  ASSERT_TRUE(server.invokeAction(id, "default"));
  EXPECT_EQ(nextLine(daemon), clicked);
  ASSERT_TRUE(server.invokeAction(id, "OPEN_ACTION"));
  EXPECT_EQ(nextLine(daemon), clicked);
  ASSERT_TRUE(server.invokeAction(id, "OPEN_NEW_PANEL_ACTION"));
  EXPECT_EQ(nextLine(daemon), newPanel);

  // A dismissal writes nothing: the next line is the answer to a later command.
  ASSERT_TRUE(server.closeNotification(id, 2));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), (json{{"command", "CHECK_PERMISSION"}, {"status", "granted"}}));
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, ClicksEchoNumbersAndStayQuietWithoutBothIds) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"plain","title":"no ids","accountId":"a"})"
              "\n"
              R"({"command":"SHOW_NOTIFICATION","id":"num","title":"numbers","accountId":42,"messageId":1.25})"
              "\n");
  const auto plain = server.nextNotify();
  const auto num = server.nextNotify();
  ASSERT_TRUE(plain && num);
  EXPECT_EQ((*plain)["body"], "");
  ASSERT_TRUE(server.invokeAction((*plain)["id"].get<std::uint32_t>(), "OPEN_ACTION"));
  ASSERT_TRUE(server.invokeAction((*num)["id"].get<std::uint32_t>(), "OPEN_ACTION"));
  const auto line = daemon.readStdoutLine(10s);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, R"({"accountId":42,"event":"NOTIFICATION_CLICKED","id":"num","messageId":1.25})");
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_EQ(std::count(daemon.stdoutText().begin(), daemon.stdoutText().end(), '\n'), 1);
}

// Lines far longer than a pipe writes at once arrive whole, while responses
// and click events are written at the same time.
TEST_F(WithServer, LongLinesArriveWhole) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  constexpr int kNotifications = 12;
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < kNotifications; ++i) {
    writeToFifo(json{{"command", "SHOW_NOTIFICATION"},
                     {"id", "n" + std::to_string(i)},
                     {"accountId", "a"},
                     {"messageId", std::string(100'000, static_cast<char>('a' + i))}}
                    .dump() +
                "\n");
    const auto notify = server.nextNotify();
    ASSERT_TRUE(notify);
    ids.push_back((*notify)["id"].get<std::uint32_t>());
  }
  for (int i = 0; i < kNotifications; ++i) {
    writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
    ASSERT_TRUE(server.invokeAction(ids[i], "OPEN_NEW_PANEL_ACTION"));
  }
  int events = 0, responses = 0;
  for (int i = 0; i < 2 * kNotifications; ++i) {
    const auto line = daemon.readStdoutLine(10s);
    ASSERT_TRUE(line) << "line " << i;
    const auto value = json::parse(*line);
    if (value.contains("event")) {
      ++events;
      const std::string messageId = value["messageId"];
      EXPECT_EQ(messageId.size(), 100'000u);
      EXPECT_EQ(messageId, std::string(100'000, messageId[0]));
    } else {
      ++responses;
    }
  }
  EXPECT_EQ(events, kNotifications);
  EXPECT_EQ(responses, kNotifications);
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, OneShotModesSeeTheServer) {
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  EXPECT_EQ(check.wait(10s), 0);
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "granted"}, {"success", true}}));
  auto request = ChildProcess::start(helperPath(), {"h", "--request"}, onSessionBus(bus.address()));
  EXPECT_EQ(request.wait(10s), 0);
  EXPECT_EQ(json::parse(request.stdoutText()), (json{{"granted", true}, {"success", true}}));
}

TEST_F(WithServer, CheckGivesUpAfterFiveSecondsWithoutAnAnswer) {
  ASSERT_TRUE(server.withholdServerInformation(true));
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  EXPECT_EQ(check.wait(30s), 2);
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "unknown"}, {"success", true}}));
}

TEST_F(WithServer, SignalDuringTheCheckEndsItSilentlyAndDeletesTheFifoPath) {
  ASSERT_TRUE(server.withholdServerInformation(true));
  ::unlink(kTestFifoPath);
  ASSERT_EQ(::mkfifo(kTestFifoPath, 0600), 0);
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  ASSERT_TRUE(server.nextEvent("get_server_information")) << "the check is waiting for its answer";
  check.signal(SIGINT);
  EXPECT_EQ(check.wait(10s), 0);
  EXPECT_EQ(check.stdoutText(), "");
  EXPECT_TRUE(fifoPathGone());
}

TEST(WithoutServer, BusWithoutANotificationServerIsNotDetermined) {
  test_support::DbusSession bus;
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  EXPECT_EQ(check.wait(10s), 2);
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "notDetermined"}, {"success", true}}));
  auto request = ChildProcess::start(helperPath(), {"h", "--request"}, onSessionBus(bus.address()));
  EXPECT_EQ(request.wait(10s), 1);
  EXPECT_EQ(json::parse(request.stdoutText()), (json{{"granted", false}, {"success", true}}));

  // The daemon runs all the same; a post that fails is ignored.
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"n","title":"t","accountId":"a","messageId":"m"})"
              "\n"
              R"({"command":"CHECK_PERMISSION"})"
              "\n");
  EXPECT_EQ(nextLine(daemon), (json{{"command", "CHECK_PERMISSION"}, {"status", "notDetermined"}}));
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  ::unlink(kTestFifoPath);
}

}  // namespace
}  // namespace notifications_helper
