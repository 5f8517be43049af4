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
#include <string>
#include <thread>

namespace notifications_helper {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;

// A missing line becomes the string "<no line>" instead of an empty optional, so a comparison with
// an expected object fails and prints that text. A line that is not JSON makes json::parse throw,
// which also fails the test.
json nextLine(ChildProcess& daemon) {
  const auto line = daemon.readStdoutLine(10s);
  return line ? json::parse(*line) : json("<no line>");
}

class WithServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.waitReady()) << server.stderrText(); }
  // The FIFO sits at one fixed path that the tests share. A test that returns early from an ASSERT
  // may not have seen its daemon remove it, so it is cleared here before the next test.
  void TearDown() override { ::unlink(kTestFifoPath); }

  // Must stay declared before `server`: members are built in this order, so the address exists
  // when the server is started, and they are destroyed in reverse, so the server goes before its
  // bus.
  test_support::DbusSession bus;
  test_support::FakeNotificationServer server{bus.address()};
};

TEST_F(WithServer, PermissionResponsesSayGranted) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n{\"command\":\"REQUEST_PERMISSION\"}\n");
  std::vector<json> lines{nextLine(daemon), nextLine(daemon)};
  std::sort(lines.begin(), lines.end());  // answered in any order
  // Listed in sorted order: json objects compare key by key, both begin with "command", and
  // "CHECK_PERMISSION" comes before "REQUEST_PERMISSION".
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
  // Subtitle and body travel as one D-Bus body, joined by a newline.
  EXPECT_EQ((*notify)["body"], "Lunch\nAt noon?");
  EXPECT_EQ((*notify)["hints"]["sound-name"], "message-new-email");
  const auto& actions = (*notify)["actions"];
  // The list is flat, key then label, so three actions make six entries with the keys at 0, 2 and
  // 4. The size is asserted first because indexing a const json array past its end is undefined.
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0], "default");
  EXPECT_EQ(actions[2], "OPEN_ACTION");
  EXPECT_EQ(actions[3], "Open");
  EXPECT_EQ(actions[4], "OPEN_NEW_PANEL_ACTION");
  EXPECT_EQ(actions[5], "Open in New Panel");
  // The number the server gave the notification. It is what actions and closings refer to, while
  // the event lines carry "n1", the id from the command.
  const auto id = (*notify)["id"].get<std::uint32_t>();

  const json clicked = {
      {"event", "NOTIFICATION_CLICKED"}, {"id", "n1"}, {"accountId", "ana@example.com"}, {"messageId", "m1"}};
  json newPanel = clicked;
  newPanel["event"] = "NOTIFICATION_CLICKED_NEW_PANEL";
  // The same notification is acted on three times, so a click must not make the helper forget it.
  // "default" and "OPEN_ACTION" lead to the same event.
  ASSERT_TRUE(server.invokeAction(id, "default"));
  EXPECT_EQ(nextLine(daemon), clicked);
  ASSERT_TRUE(server.invokeAction(id, "OPEN_ACTION"));
  EXPECT_EQ(nextLine(daemon), clicked);
  ASSERT_TRUE(server.invokeAction(id, "OPEN_NEW_PANEL_ACTION"));
  EXPECT_EQ(nextLine(daemon), newPanel);

  // A dismissal writes nothing: the next line is the answer to a later command.
  ASSERT_TRUE(server.closeNotification(id, 2));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
  // The parentheses around the json value keep the preprocessor from splitting the braced list
  // into several macro arguments at its commas.
  EXPECT_EQ(nextLine(daemon), (json{{"command", "CHECK_PERMISSION"}, {"status", "granted"}}));
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, ClicksEchoNumbersAndStayQuietWithoutBothIds) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  // The first command lacks a messageId. The second has both ids, but as numbers, one whole and
  // one fractional.
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"plain","title":"no ids","accountId":"a"})"
              "\n"
              R"({"command":"SHOW_NOTIFICATION","id":"num","title":"numbers","accountId":42,"messageId":1.25})"
              "\n");
  const auto plain = server.nextNotify();
  const auto num = server.nextNotify();
  ASSERT_TRUE(plain && num);
  // With neither subtitle nor body the result is empty, not a lone newline.
  EXPECT_EQ((*plain)["body"], "");
  // The click that must stay silent goes first. If it did produce a line, that line would be read
  // below in place of the one for "num".
  ASSERT_TRUE(server.invokeAction((*plain)["id"].get<std::uint32_t>(), "OPEN_ACTION"));
  ASSERT_TRUE(server.invokeAction((*num)["id"].get<std::uint32_t>(), "OPEN_ACTION"));
  const auto line = daemon.readStdoutLine(10s);
  ASSERT_TRUE(line);
  // Compared as raw text on purpose: nlohmann treats 42 and 42.0 as equal once parsed, so only the
  // text shows that the numbers come back as they were written.
  EXPECT_EQ(*line, R"({"accountId":42,"event":"NOTIFICATION_CLICKED","id":"num","messageId":1.25})");
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
  // Counted after the exit, so it covers everything the daemon wrote: one line for "num" and none
  // for "plain", however late.
  EXPECT_EQ(std::count(daemon.stdoutText().begin(), daemon.stdoutText().end(), '\n'), 1);
}

// Lines far longer than a pipe writes at once arrive whole, while responses
// and click events are written at the same time.
TEST_F(WithServer, LongLinesArriveWhole) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  constexpr int kNotifications = 12;
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < kNotifications; ++i) {
    // Each message id is 100,000 copies of one letter, 'a' for the first notification up to 'l'
    // for the twelfth. A piece of one line inside another then shows up as a foreign letter.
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
  // Responses and click events are provoked in turn, and no line is asked for until the loop is
  // over. That makes about 1.2 MB of events, far more than a default Linux pipe holds, so writes
  // are cut into parts.
  for (int i = 0; i < kNotifications; ++i) {
    writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
    ASSERT_TRUE(server.invokeAction(ids[i], "OPEN_NEW_PANEL_ACTION"));
  }
  int events = 0, responses = 0;
  // Twelve responses and twelve events make 24 lines. Their order is left open, so each is told
  // apart by whether it has an "event" key.
  for (int i = 0; i < 2 * kNotifications; ++i) {
    const auto line = daemon.readStdoutLine(10s);
    ASSERT_TRUE(line) << "line " << i;
    const auto value = json::parse(*line);
    if (value.contains("event")) {
      ++events;
      const std::string messageId = value["messageId"];
      EXPECT_EQ(messageId.size(), 100'000u);
      // The expected text is built from the id's own first letter, so the check needs no knowledge
      // of which notification the line belongs to.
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
  // The first argument is the program's own name, argv[0], so "h" is only a filler and the mode is
  // argv[1].
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  EXPECT_EQ(check.wait(10s), 0);
  // The whole output is parsed as one document, so anything printed besides the one JSON object
  // would make the parse throw.
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "granted"}, {"success", true}}));
  auto request = ChildProcess::start(helperPath(), {"h", "--request"}, onSessionBus(bus.address()));
  EXPECT_EQ(request.wait(10s), 0);
  EXPECT_EQ(json::parse(request.stdoutText()), (json{{"granted", true}, {"success", true}}));
}

TEST_F(WithServer, CheckGivesUpAfterFiveSecondsWithoutAnAnswer) {
  ASSERT_TRUE(server.withholdServerInformation(true));
  const auto start = std::chrono::steady_clock::now();
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  // The wait is much longer than the five seconds under test, so a check that is merely slow still
  // reports its status, and the time limits below judge it.
  EXPECT_EQ(check.wait(30s), 2);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "unknown"}, {"success", true}}));
  // The deadline counts from the question, which comes after the start.
  EXPECT_GE(took, 4950ms);
  // Together with the lower bound this accepts 4.95 to 7 seconds. The upper slack leaves room for
  // starting the process and connecting to the bus.
  EXPECT_LT(took, 7s);
}

// A one-shot process made no FIFO, so a signal must not delete the one a
// running daemon owns.
TEST_F(WithServer, SignalDuringTheCheckEndsItSilentlyAndLeavesTheDaemonsFifo) {
  ASSERT_TRUE(server.withholdServerInformation(true));
  auto daemon = startDaemon(onSessionBus(bus.address()));
  // The inode is kept, not just the fact that the path exists, so that a FIFO deleted and replaced
  // by another can be noticed as well.
  const ino_t fifo = inodeAtFifoPath();
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  // Holds the signal back until the server has received the question. Sent earlier, it could hit
  // the process before it has begun to wait, which is a different case.
  ASSERT_TRUE(server.nextEvent("get_server_information")) << "the check is waiting for its answer";
  check.signal(SIGINT);
  // An interrupted check exits with 0 and prints nothing, unlike one that runs out of time, which
  // exits with 2 and prints "unknown".
  EXPECT_EQ(check.wait(10s), 0);
  EXPECT_EQ(check.stdoutText(), "");
  EXPECT_EQ(inodeAtFifoPath(), fifo);
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_TRUE(fifoPathGone());
}

// --- Servers as they are, and hostile lines ---

std::string show(const std::string& id, const json& extra = json::object()) {
  // The message id repeats the id, so clicked(id) can rebuild the expected event from the id
  // alone. Keys in `extra` replace these defaults or add to them. dump() escapes control
  // characters, newlines and U+0000 included, so a command stays on one line whatever its text
  // holds.
  json command = {{"command", "SHOW_NOTIFICATION"}, {"id", id}, {"title", "t"}, {"accountId", "a"}, {"messageId", id}};
  command.update(extra);
  return command.dump() + "\n";
}

// Matches what show(id) sends, as long as its `extra` leaves accountId and messageId alone.
json clicked(const std::string& id) {
  return {{"event", "NOTIFICATION_CLICKED"}, {"id", id}, {"accountId", "a"}, {"messageId", id}};
}

const json kGranted = {{"command", "CHECK_PERMISSION"}, {"status", "granted"}};

struct MarkupCase {
  const char* name;
  std::vector<std::string> serverArguments;
  const char* expectedBody;
};

// Has no bus or server members, unlike WithServer: the server's arguments come from the parameter,
// so the test body starts both itself.
class HelperOnMarkupServers : public ::testing::TestWithParam<MarkupCase> {
 protected:
  void TearDown() override { ::unlink(kTestFifoPath); }
};

TEST_P(HelperOnMarkupServers, ShowsMailTextAsGiven) {
  test_support::DbusSession bus;
  test_support::FakeNotificationServer server(bus.address(), GetParam().serverArguments);
  ASSERT_TRUE(server.waitReady()) << server.stderrText();
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo(show("n1", {{"title", "<i>Ana</i> & co"}, {"subtitle", "Re: x<y"}, {"body", "if a<b and c>d then"}}));
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify);
  // The summary is expected unescaped from both servers; only the body depends on whether the
  // server takes markup.
  EXPECT_EQ((*notify)["summary"], "<i>Ana</i> & co");
  EXPECT_EQ((*notify)["body"], GetParam().expectedBody);
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
}

// A server that takes body markup must be sent "x&lt;y" to show "x<y"; one started with
// --no-body-markup would show the entity itself, so it must be sent the plain text. The last
// argument names each case after its `name`, which gtest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Servers, HelperOnMarkupServers,
    ::testing::Values(MarkupCase{"WithBodyMarkup", {}, "Re: x&lt;y\nif a&lt;b and c&gt;d then"},
                      MarkupCase{"WithoutBodyMarkup", {"--no-body-markup"}, "Re: x<y\nif a<b and c>d then"}),
    [](const auto& test) { return std::string(test.param.name); });

// A bus string cannot hold U+0000, and sd-bus refuses noncharacters: mail
// text with them is shown with U+FFFD in their place, not cut short or not
// at all. Their neighbours stay as they are.
TEST_F(WithServer, ShowsMailTextWithCharactersTheBusCannotCarry) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  // The length 14 is given because a string built from the bare literal would end at the NUL,
  // after "Bank".
  writeToFifo(show("n1", {{"title", std::string("Bank\0 (from x)", 14)},
                          {"subtitle", "a\uFDD0b\uFDCF\uFDF0"},
                          {"body", "c\uFFFEd\uFFFF e\U0001FFFE f\U0010FFFF g\uFFFD\U0010FFFD"}}));
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify);
  EXPECT_EQ((*notify)["summary"], "Bank\uFFFD (from x)");
  // Five characters are replaced, one for one: U+FDD0, U+FFFE, U+FFFF, U+1FFFE and U+10FFFF.
  // U+FDCF and U+FDF0 lie just outside the noncharacter range U+FDD0 to U+FDEF, and U+10FFFD just
  // below the last pair, so they stay, as does a U+FFFD that was there already.
  EXPECT_EQ((*notify)["body"], "a\uFFFDb\uFDCF\uFDF0\nc\uFFFDd\uFFFD e\uFFFD f\uFFFD g\uFFFD\U0010FFFD");
  ASSERT_TRUE(server.invokeAction((*notify)["id"].get<std::uint32_t>(), "default"));
  EXPECT_EQ(nextLine(daemon), clicked("n1"));
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, AClickAfterTheServerRestartedIsReportedOnceForTheNewNotification) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  // Two notifications, so that the old server gives out two ids: the new server will reuse the
  // first, while the second remains one it has not given yet.
  writeToFifo(show("before") + show("before-2"));
  const auto before = server.nextNotify();
  const auto before2 = server.nextNotify();
  ASSERT_TRUE(before && before2);
  ASSERT_TRUE(server.quit());
  test_support::FakeNotificationServer restarted(bus.address());
  ASSERT_TRUE(restarted.waitReady()) << restarted.stderrText();
  writeToFifo(show("after"));
  const auto after = restarted.nextNotify();
  ASSERT_TRUE(after);
  // An assertion about the setup: unless the ids collide, the old and new notifications could not
  // be mistaken for each other and the test would show nothing.
  ASSERT_EQ((*after)["id"], (*before)["id"]) << "the new server counts from the start";
  // An id the new server has not given yet meets nothing from before.
  ASSERT_TRUE(restarted.invokeAction((*before2)["id"].get<std::uint32_t>(), "default"));
  ASSERT_TRUE(restarted.invokeAction((*after)["id"].get<std::uint32_t>(), "default"));
  EXPECT_EQ(nextLine(daemon), clicked("after"));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
  // The permission answer serves as a marker: a second report of the same click, for "before",
  // would be expected ahead of it.
  EXPECT_EQ(nextLine(daemon), kGranted) << "the notification from before the restart was reported too";
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithServer, CommandsKeepMovingWhileTheServerLeavesNotifyUnanswered) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  writeToFifo(show("first"));
  ASSERT_TRUE(server.nextNotify());
  ASSERT_TRUE(server.setNotifyReplyDelay(-1ms));
  const auto start = std::chrono::steady_clock::now();
  // The question comes last in one write, behind two posts that get no reply, so a helper that
  // waited for each reply would answer late.
  writeToFifo(show("lost-1") + show("lost-2") + "{\"command\":\"CHECK_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), kGranted);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the answer waited behind the silent Notify calls";
  const auto lost = server.nextNotify();
  ASSERT_TRUE(lost);
  // Takes "lost-2" out of the queue, so that the next call to nextNotify() returns "late".
  ASSERT_TRUE(server.nextNotify());

  // A reply that comes late but in time keeps its notification clickable;
  // one that never comes leaves nothing to click.
  ASSERT_TRUE(server.setNotifyReplyDelay(1000ms));
  writeToFifo(show("late"));
  const auto late = server.nextNotify();
  ASSERT_TRUE(late);
  // The helper can match a click only once it has the id from the reply, so the click has to wait
  // for that reply.
  ASSERT_TRUE(server.nextEvent("notify_replied"));
  // The server knows this id but never told the helper. It is clicked before "late", so a report
  // of it would be the first line read.
  ASSERT_TRUE(server.invokeAction((*lost)["id"].get<std::uint32_t>(), "default"));
  ASSERT_TRUE(server.invokeAction((*late)["id"].get<std::uint32_t>(), "default"));
  EXPECT_EQ(nextLine(daemon), clicked("late"));
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), kGranted);
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

// The server never closes what it shows; the helper keeps a bounded number
// clickable, forgetting the oldest first.
TEST_F(WithServer, ForgetsTheOldestOfManyNotificationsNeverClosed) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  // One more than the helper keeps: with 1001 shown, "n0" must be forgotten and "n1" still known,
  // which pins the limit at exactly 1000.
  constexpr int kShown = 1001;
  std::string lines;
  for (int i = 0; i < kShown; ++i) lines += show("n" + std::to_string(i));
  writeToFifo(lines);
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < kShown; ++i) {
    const auto notify = server.nextNotify();
    ASSERT_TRUE(notify) << i;
    ids.push_back((*notify)["id"].get<std::uint32_t>());
  }
  // Every reply has been heard once an answer to a later command is.
  writeToFifo("{\"command\":\"CHECK_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), kGranted);
  ASSERT_TRUE(server.invokeAction(ids.front(), "default"));
  ASSERT_TRUE(server.invokeAction(ids[1], "default"));
  EXPECT_EQ(nextLine(daemon), clicked("n1"));
  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
  // The quotes make this match the whole id. Searching the output after the exit also catches a
  // report that came late.
  EXPECT_EQ(daemon.stdoutText().find("\"n0\""), std::string::npos);
}

TEST_F(WithServer, DropsALineNestedTooDeeplyAndLivesOn) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  constexpr int kDepth = 150'000;
  // The brackets balance, so the line is well-formed JSON and only its depth sets it apart:
  // 150,000 levels, enough to exhaust the stack of code that recurses once per level.
  const std::string nested = std::string(kDepth, '[') + std::string(kDepth, ']');
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"deep","accountId":)" + nested +
              R"(,"messageId":"m"})"
              "\n" +
              show("after"));
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify);
  // "t" is the title show() gives. The deep command has none, so this is already the line after
  // it.
  EXPECT_EQ((*notify)["summary"], "t");
  ASSERT_TRUE(server.invokeAction((*notify)["id"].get<std::uint32_t>(), "default"));
  EXPECT_EQ(nextLine(daemon), clicked("after")) << "the deep line was posted, or the daemon died";
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_TRUE(fifoPathGone());
}

TEST_F(WithServer, DropsALineWithANulByteWhateverComesBeforeIt) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  using namespace std::string_literals;
  // The `s` suffix keeps the NUL and what follows it; as plain C strings these would end at the
  // NUL and look like valid commands. One NUL has text after it, the other stands right before the
  // newline.
  writeToFifo("{\"command\":\"SHUTDOWN\"}\0garbage\n"s + "{\"command\":\"CHECK_PERMISSION\"}\0\n"s +
              "{\"command\":\"REQUEST_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), (json{{"command", "REQUEST_PERMISSION"}, {"granted", true}}));
  // An empty result means the process is still running after 200 ms.
  EXPECT_TRUE(daemon.wait(200ms) == std::nullopt) << "a line with a NUL byte shut the daemon down";
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_EQ(std::count(daemon.stdoutText().begin(), daemon.stdoutText().end(), '\n'), 1);
}

TEST_F(WithServer, ANotificationWrittenJustBeforeShutdownReachesTheServer) {
  // Losing the notification would be a matter of timing, so it is tried three times, each with a
  // fresh daemon.
  for (int round = 0; round < 3; ++round) {
    auto daemon = startDaemon(onSessionBus(bus.address()));
    writeToFifo(show("last-" + std::to_string(round)) + "{\"command\":\"SHUTDOWN\"}\n");
    EXPECT_EQ(daemon.wait(10s), 0);
    const auto notify = server.nextNotify(2s);
    ASSERT_TRUE(notify) << "round " << round;
    EXPECT_EQ((*notify)["summary"], "t");
  }
}

// The client has stopped reading the daemon's output (without closing it)
// while a click event is being written: SHUTDOWN must still end the daemon.
TEST_F(WithServer, ShutdownEndsTheDaemonWhoseOutputReaderHasStoppedReading) {
  auto daemon = startDaemon(onSessionBus(bus.address()));
  const std::size_t capacity = daemon.stdoutPipeCapacity();
  ASSERT_GT(capacity, 0u);
  // An id of twice the pipe's capacity makes the event too long to fit, whatever that capacity is
  // on this system.
  writeToFifo(show("n1", {{"messageId", std::string(2 * capacity, 'm')}}));
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify);
  ASSERT_TRUE(server.invokeAction((*notify)["id"].get<std::uint32_t>(), "default"));
  // The event is longer than the pipe holds: once the pipe is full, its
  // writer is blocked until the client reads again, which it never does.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (daemon.unreadStdoutBytes() < capacity && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  // Checked again because the loop also ends at its deadline. Exactly full means the writer has
  // more to write and no room for it.
  ASSERT_EQ(daemon.unreadStdoutBytes(), capacity) << "the click event was not written";
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  // Reading while waiting would empty the pipe and free the writer, and the stall under test would
  // be gone.
  EXPECT_EQ(daemon.waitWithoutReading(10s), 0) << "SHUTDOWN waited for the stalled reader";
  EXPECT_TRUE(fifoPathGone());
}

TEST(WithoutServer, BusWithoutANotificationServerIsNotDetermined) {
  test_support::DbusSession bus;
  auto check = ChildProcess::start(helperPath(), {"h", "--check"}, onSessionBus(bus.address()));
  // No server exits with 2, the same as a server that does not answer; only the status text tells
  // them apart. A refused request exits with 1 below, yet "success" stays true in both.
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
  // The first line is the answer to the second command, so the failed post neither ended the
  // daemon nor wrote anything.
  EXPECT_EQ(nextLine(daemon), (json{{"command", "CHECK_PERMISSION"}, {"status", "notDetermined"}}));
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  ::unlink(kTestFifoPath);
}

}  // namespace
}  // namespace notifications_helper
