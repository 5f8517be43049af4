/*
 * Feeds JSON commands to a NotificationManager and checks what it posts to an in-memory
 * notification center, what it keeps in its table of pending notifications and what it writes. The
 * fixture joins the three: commands go in through command(), posted requests are read back from
 * the center, and written lines come back through OutputCapture. A click runs the other way, from
 * the center through the manager to a line of output. Two parameterized suites hold the rules for
 * the keys of a SHOW_NOTIFICATION and for the action of a click. The last test runs clicks and
 * commands on two threads at once.
 */
#include "notifications_helper/notification_manager.hpp"

#include "platform/user_notifications/memory_notification_center.hpp"
#include "tests/notifications_helper/output_capture.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace notifications_helper {
namespace {

using foundation::JSONValue;

// Wraps one expected line, so that comparing it with output.lines() checks the number of lines as
// well as the content.
std::vector<JSONValue> only(JSONValue line) { return {std::move(line)}; }
namespace un = user_notifications;

class NotificationManagerTest : public ::testing::Test {
 protected:
  // The manager gets the captured stream, so a test can read back what it writes, or see that it
  // wrote nothing.
  void SetUp() override { manager = NotificationManager::create(center, output.file()); }

  void command(const char* json) { manager->handleCommand(JSONValue::parse(json)); }

  un::MemoryNotificationCenter center;
  OutputCapture output;
  // Declared last and so destroyed first: the fixture drops its manager while the center and the
  // open stream still exist.
  std::shared_ptr<NotificationManager> manager;
};

TEST_F(NotificationManagerTest, BecomesTheCentersDelegateWithoutBeingKeptAliveByIt) {
  EXPECT_EQ(center.delegate(), manager);
  std::weak_ptr<NotificationManager> weak = manager;
  // This was the fixture's strong reference. Had the center kept one of its own, the weak pointer
  // below would not expire.
  manager.reset();
  EXPECT_TRUE(weak.expired());
}

TEST_F(NotificationManagerTest, ShowNotificationPostsTheContentCategoryAndTableEntry) {
  command(R"({"command":"SHOW_NOTIFICATION","id":"n1","title":"New mail","subtitle":"From Ana",
              "body":"Lunch?","accountId":"acc","messageId":"msg"})");
  const auto requests = center.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.identifier, "n1");
  EXPECT_EQ(request.content.title, "New mail");
  EXPECT_EQ(request.content.subtitle, "From Ana");
  EXPECT_EQ(request.content.body, "Lunch?");
  EXPECT_EQ(request.content.sound, un::NotificationSound::defaultSound());
  EXPECT_EQ(request.content.categoryIdentifier, "EMAIL_CATEGORY");
  // The user info holds the two ids and nothing else of the command. It travels with the
  // notification, and a click is later reported from it.
  EXPECT_EQ(request.content.userInfo, JSONValue::parse(R"({"accountId":"acc","messageId":"msg"})"));

  const auto registrations = center.categoryRegistrations();
  ASSERT_EQ(registrations.size(), 1u);
  // The registered category has the same identifier as the content above. The platform matches the
  // two to find a notification's action buttons, so they must change together.
  const std::vector<un::NotificationCategory> expected{
      {"EMAIL_CATEGORY", {{"OPEN_ACTION", "Open", 4}, {"OPEN_NEW_PANEL_ACTION", "Open in New Panel", 4}}, {}, 0}};
  EXPECT_EQ(registrations[0], expected);

  // The table maps the notification id to its account id and message id, in that order.
  const NotificationManager::PendingNotifications table{{"n1", {"acc", "msg"}}};
  EXPECT_EQ(manager->pendingNotifications(), table);
  EXPECT_EQ(output.text(), "");
}

// A SHOW_NOTIFICATION command and what must come of it. The three texts and hasUserInfo are
// compared only if posted is true.
struct ShowCase {
  const char* name;
  const char* json;
  bool posted;
  std::string title, subtitle, body;
  // Stands for two things that go together: user info on the request and an entry in the manager's
  // table.
  bool hasUserInfo;
};

class ShowNotificationCases : public NotificationManagerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowNotificationCases, FollowTheKeyRules) {
  const auto& c = GetParam();
  command(c.json);
  const auto requests = center.requests();
  // ASSERT, because requests[0] is read below and must not be reached with an empty vector.
  ASSERT_EQ(requests.size(), c.posted ? 1u : 0u);
  EXPECT_EQ(output.text(), "");
  if (!c.posted) {
    EXPECT_TRUE(manager->pendingNotifications().empty());
    // A command refused for its id must leave no trace, so the category is not registered either.
    EXPECT_TRUE(center.categoryRegistrations().empty());
    return;
  }
  EXPECT_EQ(requests[0].content.title, c.title);
  EXPECT_EQ(requests[0].content.subtitle, c.subtitle);
  EXPECT_EQ(requests[0].content.body, c.body);
  EXPECT_EQ(!requests[0].content.userInfo.empty(), c.hasUserInfo);
  EXPECT_EQ(manager->pendingNotifications().size(), c.hasUserInfo ? 1u : 0u);
}

// The id must be a string: missing, null or 7 posts nothing. A text that is missing, null or of
// another type becomes empty, and the notification is still posted. The account and message ids
// need only be present and not null, so the number 42 counts, but one id without the other gives
// neither user info nor a table entry.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShowNotificationCases,
    ::testing::Values(
        ShowCase{"MissingId", R"({"command":"SHOW_NOTIFICATION","title":"t"})", false, "", "", "", false},
        ShowCase{"NumericId", R"({"command":"SHOW_NOTIFICATION","id":7,"title":"t"})", false, "", "", "", false},
        ShowCase{"NullId", R"({"command":"SHOW_NOTIFICATION","id":null})", false, "", "", "", false},
        ShowCase{"OnlyId", R"({"command":"SHOW_NOTIFICATION","id":"a"})", true, "", "", "", false},
        ShowCase{"NullSubtitle", R"({"command":"SHOW_NOTIFICATION","id":"a","title":"t","subtitle":null,"body":"b"})",
                 true, "t", "", "b", false},
        ShowCase{"EmptySubtitle", R"({"command":"SHOW_NOTIFICATION","id":"a","subtitle":""})", true, "", "", "", false},
        ShowCase{"NonStringTexts", R"({"command":"SHOW_NOTIFICATION","id":"a","title":5,"subtitle":[1],"body":{}})",
                 true, "", "", "", false},
        ShowCase{
            "UnusedKeysIgnored",
            R"({"command":"SHOW_NOTIFICATION","id":"a","title":"t","extra":1,"sound":"x","accountId":"c","messageId":"m"})",
            true, "t", "", "", true},
        ShowCase{"WithoutMessageId", R"({"command":"SHOW_NOTIFICATION","id":"a","accountId":"c"})", true, "", "", "",
                 false},
        ShowCase{"NullMessageId", R"({"command":"SHOW_NOTIFICATION","id":"a","accountId":"c","messageId":null})", true,
                 "", "", "", false},
        ShowCase{"NumericAccountId", R"({"command":"SHOW_NOTIFICATION","id":"a","accountId":42,"messageId":"m"})", true,
                 "", "", "", true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NotificationManagerTest, PermissionCommandsWriteOneResponseEach) {
  center.setAuthorizationStatus(un::AuthorizationStatusAuthorized);
  // The center refuses and also passes an error. Only the refusal may show in the output, as
  // "granted":false.
  center.setGrantsAuthorization(false, un::Error{1, "declined"});
  command(R"({"command":"CHECK_PERMISSION"})");
  // An id on this command is not copied into the response.
  command(R"({"command":"CHECK_PERMISSION","id":"ignored"})");
  command(R"({"command":"REQUEST_PERMISSION"})");
  const std::vector<JSONValue> expected{JSONValue::parse(R"({"command":"CHECK_PERMISSION","status":"granted"})"),
                                        JSONValue::parse(R"({"command":"CHECK_PERMISSION","status":"granted"})"),
                                        JSONValue::parse(R"({"command":"REQUEST_PERMISSION","granted":false})")};
  EXPECT_EQ(output.lines(), expected);
  // A single entry for three commands: the two checks read the status without asking the user for
  // authorization.
  EXPECT_EQ(center.authorizationRequests(), std::vector<un::AuthorizationOptions>{7});
}

TEST_F(NotificationManagerTest, ResponseIsWrittenWhenTheServiceAnswersAndKeepsTheManagerAlive) {
  // The center now holds its answers back until answerWithheld() is called, which splits the
  // request from its response.
  center.setAnswers(false);
  center.setGrantsAuthorization(true);
  command(R"({"command":"REQUEST_PERMISSION"})");
  std::weak_ptr<NotificationManager> weak = manager;
  // After this only the callback waiting in the center can keep the manager alive. Without that
  // reference the late answer would find no manager to write the response.
  manager.reset();
  EXPECT_FALSE(weak.expired()) << "the pending callback holds the manager";
  EXPECT_EQ(output.text(), "");
  EXPECT_EQ(center.answerWithheld(), 1u);
  EXPECT_EQ(output.lines(), only(JSONValue::parse(R"({"command":"REQUEST_PERMISSION","granted":true})")));
}

TEST_F(NotificationManagerTest, IgnoredCommandsWriteNothingAndPostNothing) {
  // Names are matched exactly, so check_permission and Show_Notification are ignored for their
  // case alone. A number as the command, or no command key, is passed over as quietly as an
  // unknown name.
  for (const char* json :
       {R"({"command":"shutdown"})", R"({"command":"check_permission"})", R"({"command":"Show_Notification","id":"a"})",
        R"({"command":"NOPE"})", R"({"command":1})", R"({"id":"a"})", R"({})"}) {
    command(json);
  }
  EXPECT_EQ(output.text(), "");
  EXPECT_TRUE(center.requests().empty());
  EXPECT_TRUE(center.authorizationRequests().empty());
}

TEST_F(NotificationManagerTest, StatusWordsFollowTheAuthorizationStatus) {
  // Values outside 0 to 3, on either side, must still give a word; 4 and -1 both read as unknown.
  const std::pair<un::AuthorizationStatus, const char*> table[] = {
      {0, "notDetermined"}, {1, "denied"}, {2, "granted"}, {3, "provisional"}, {4, "unknown"}, {-1, "unknown"}};
  for (const auto& [status, word] : table) {
    center.setAuthorizationStatus(status);
    std::string got;
    // The lambda writes to a local variable, which works here because the center answers before
    // the call returns. With answers withheld, got would still be empty at the comparison.
    manager->checkPermissionWithCompletion([&](std::string w) { got = std::move(w); });
    EXPECT_EQ(got, word) << "status " << status;
  }
}

// A notification to post, the action chosen on it, and what must be written and left in the table
// afterwards.
struct ClickCase {
  const char* name;
  const char* show;  // the SHOW_NOTIFICATION command
  std::string action;
  const char* expectedLine;  // empty: no event
  bool entryLeft;
};

class ClickCases : public NotificationManagerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCases, WriteTheEventTheActionCallsFor) {
  const auto& c = GetParam();
  command(c.show);
  EXPECT_TRUE(center.deliverResponse("n1", c.action)) << "the completion handler runs in every case";
  if (*c.expectedLine == '\0') {
    EXPECT_EQ(output.text(), "");
  } else {
    EXPECT_EQ(output.lines(), only(JSONValue::parse(c.expectedLine)));
  }
  // A false entryLeft does not always mean a removal: in MissingMessageId no entry was made in the
  // first place, as both ids are needed for one.
  EXPECT_EQ(manager->pendingNotifications().count("n1"), c.entryLeft ? 1u : 0u);
}

// Carries both ids, so it makes a table entry and gives a click something to report.
constexpr char kFull[] = R"({"command":"SHOW_NOTIFICATION","id":"n1","title":"t","accountId":"a","messageId":"m"})";

// The default action and OPEN_ACTION write the same event; the new panel action has its own. These
// three take the entry out of the table, while a dismissal or an unknown action writes nothing and
// leaves it. Ids come back in the JSON type they were sent in: 12 and 3.5 stay numbers and do not
// turn into strings.
INSTANTIATE_TEST_SUITE_P(
    Actions, ClickCases,
    ::testing::Values(
        ClickCase{"Default", kFull, std::string(un::NotificationDefaultActionIdentifier),
                  R"({"event":"NOTIFICATION_CLICKED","id":"n1","accountId":"a","messageId":"m"})", false},
        ClickCase{"Open", kFull, "OPEN_ACTION",
                  R"({"event":"NOTIFICATION_CLICKED","id":"n1","accountId":"a","messageId":"m"})", false},
        ClickCase{"NewPanel", kFull, "OPEN_NEW_PANEL_ACTION",
                  R"({"event":"NOTIFICATION_CLICKED_NEW_PANEL","id":"n1","accountId":"a","messageId":"m"})", false},
        ClickCase{"Dismiss", kFull, std::string(un::NotificationDismissActionIdentifier), "", true},
        ClickCase{"UnknownAction", kFull, "SOMETHING_ELSE", "", true},
        ClickCase{"MissingMessageId", R"({"command":"SHOW_NOTIFICATION","id":"n1","accountId":"a"})", "OPEN_ACTION", "",
                  false},
        ClickCase{"NumericAccountId", R"({"command":"SHOW_NOTIFICATION","id":"n1","accountId":12,"messageId":3.5})",
                  "OPEN_ACTION", R"({"event":"NOTIFICATION_CLICKED","id":"n1","accountId":12,"messageId":3.5})", false},
        ClickCase{"NewlinesInIds",
                  R"({"command":"SHOW_NOTIFICATION","id":"n1","accountId":"a\nb","messageId":"m\r\n"})", "OPEN_ACTION",
                  R"({"event":"NOTIFICATION_CLICKED","id":"n1","accountId":"a\nb","messageId":"m\r\n"})", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NotificationManagerTest, AnIdWithANewlineStaysOnOneLine) {
  command(R"({"command":"SHOW_NOTIFICATION","id":"line1\nline2","accountId":"a","messageId":"m"})");
  // In the raw string above, \n is a JSON escape, so the posted id holds a real newline, as does
  // the C++ literal here.
  ASSERT_TRUE(center.deliverResponse("line1\nline2", "OPEN_ACTION"));
  // Compares the raw text, since this is about bytes: the newline inside the id is written as a
  // backslash and an n, and the only real newline ends the line. A reader that splits the stream
  // at newlines depends on this.
  EXPECT_EQ(output.text(),
            "{\"accountId\":\"a\",\"event\":\"NOTIFICATION_CLICKED\",\"id\":\"line1\\nline2\",\"messageId\":\"m\"}\n");
}

TEST_F(NotificationManagerTest, AClickIsReportedFromTheNotificationsOwnUserInfo) {
  command(kFull);
  // The same id posted again with other values replaces the entry; the
  // click of the newest notification reports the newest values.
  command(R"({"command":"SHOW_NOTIFICATION","id":"n1","accountId":"a2","messageId":"m2"})");
  EXPECT_EQ(manager->pendingNotifications().at("n1"), (NotificationManager::PendingNotification{"a2", "m2"}));
  // Without both ids the older entry is left in place.
  command(R"({"command":"SHOW_NOTIFICATION","id":"n1"})");
  EXPECT_EQ(manager->pendingNotifications().at("n1"), (NotificationManager::PendingNotification{"a2", "m2"}));
  // A click on a notification of an earlier run, absent from the table.
  manager->setPendingNotifications({});
  // The table was just emptied, so x and y can come only from the response's own user info.
  un::NotificationResponse response{{{"old", {"", "", "", {}, JSONValue{{"accountId", "x"}, {"messageId", "y"}}, ""}}},
                                    "OPEN_NEW_PANEL_ACTION"};
  bool completed = false;
  // The center holds no request with the id "old", so the response is handed to the manager
  // directly. The completion must run here too.
  manager->didReceiveNotificationResponse(center, response, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(output.lines(),
            only(JSONValue::parse(
                R"({"event":"NOTIFICATION_CLICKED_NEW_PANEL","id":"old","accountId":"x","messageId":"y"})")));
}

TEST_F(NotificationManagerTest, PresentsWhileFrontmostWithSoundAndAlert) {
  command(kFull);
  // The platform does not show a notification that arrives while its application is in front
  // unless the delegate asks for it. The comparison is exact, so an extra option would fail as
  // well.
  EXPECT_EQ(center.presentNotification("n1"),
            un::NotificationPresentationOptionSound | un::NotificationPresentationOptionAlert);
  EXPECT_EQ(output.text(), "");
}

TEST_F(NotificationManagerTest, UnwritableObjectWritesNothing) {
  // The bytes FF and FE never occur in valid UTF-8, so this object cannot be written as JSON text.
  // The call must neither throw nor leave part of a line behind.
  manager->sendResponse(JSONValue{{"id", "\xFF\xFE"}});
  EXPECT_EQ(output.text(), "");
}

// Clicks arrive on the service's thread while commands run on the main
// thread; the table and the output stay consistent.
TEST_F(NotificationManagerTest, ClicksFromAnotherThreadWhilePosting) {
  constexpr int kCount = 500;
  // Posts ids 0 to 499 before the second thread starts, so every click finds its notification.
  for (int i = 0; i < kCount; ++i) {
    // A message id of 5000 characters makes each event line long, which gives a write that is not
    // kept whole more chance to mix with another.
    manager->handleCommand(JSONValue{{"command", "SHOW_NOTIFICATION"},
                                     {"id", std::to_string(i)},
                                     {"accountId", "a"},
                                     {"messageId", std::string(5000, 'm')}});
  }
  std::thread service([&] {
    for (int i = 0; i < kCount; ++i) center.deliverResponse(std::to_string(i), "OPEN_ACTION");
  });
  // Adds ids 500 to 999 to the table while the other thread removes 0 to 499, and writes a
  // permission response each round, so both threads use the table and the stream.
  for (int i = kCount; i < 2 * kCount; ++i) {
    manager->handleCommand(
        JSONValue{{"command", "SHOW_NOTIFICATION"}, {"id", std::to_string(i)}, {"accountId", "a"}, {"messageId", "m"}});
    manager->handleCommand(JSONValue{{"command", "CHECK_PERMISSION"}});
  }
  // Reading the capture moves the stream's position, so all writing must have ended first.
  service.join();
  const auto lines = output.lines();
  // 500 click events and 500 permission responses make 1000 lines; posting writes none.
  ASSERT_EQ(lines.size(), 2u * kCount);
  std::size_t events = 0;
  for (const auto& line : lines) events += line.contains("event") ? 1 : 0;
  EXPECT_EQ(events, static_cast<std::size_t>(kCount));
  // 1000 posted less 500 clicked leaves 500.
  EXPECT_EQ(manager->pendingNotifications().size(), static_cast<std::size_t>(kCount));
}

}  // namespace
}  // namespace notifications_helper
