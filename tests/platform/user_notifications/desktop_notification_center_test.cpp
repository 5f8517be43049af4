// The desktop center against the test notification server on a private
// session bus. A center finds the bus through DBUS_SESSION_BUS_ADDRESS when
// it first connects, so each test sets the address before that; ctest runs
// every test in a process of its own (gtest_discover_tests).

#include "platform/user_notifications/desktop_notification_center.hpp"

#include "tests/support/dbus_session.hpp"
#include "tests/support/fake_notification_server.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace user_notifications {
namespace {

using namespace std::chrono_literals;
using test_support::DbusSession;
using test_support::FakeNotificationServer;

// Default limit for the waiting helpers below. They return as soon as the answer is there, so the
// full time passes only when something fails to arrive.
constexpr auto kWait = 5s;

// The order of the actions matters: the first one also lends its title to the default action, so
// the expected lists begin with "default", "Open".
NotificationCategory emailCategory() {
  return NotificationCategory::categoryWithIdentifier(
      "EMAIL_CATEGORY",
      {NotificationAction::actionWithIdentifier("OPEN_ACTION", "Open", NotificationActionOptionForeground),
       NotificationAction::actionWithIdentifier("OPEN_NEW_PANEL_ACTION", "Open in New Panel",
                                                NotificationActionOptionForeground)},
      {}, 0);
}

// Always sets the default sound and the email category. Tests that need something else change the
// returned request before they post it.
NotificationRequest emailRequest(std::string identifier, std::string title, std::string subtitle, std::string body,
                                 JSONValue userInfo = JSONValue::object()) {
  NotificationContent content;
  content.title = std::move(title);
  content.subtitle = std::move(subtitle);
  content.body = std::move(body);
  content.sound = NotificationSound::defaultSound();
  content.userInfo = std::move(userInfo);
  content.categoryIdentifier = "EMAIL_CATEGORY";
  return NotificationRequest::requestWithIdentifier(std::move(identifier), std::move(content));
}

// The answer a completion handler gives, and the thread it came on.
template <typename T>
class Answer {
 public:
  // Value and thread are stored under one lock, so whoever sees the value also sees the thread it
  // came on. The waiter is notified with the lock still held: it cannot return, and end the life
  // of an Answer on its stack, before notify_all is done.
  void set(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
    thread_ = std::this_thread::get_id();
    changed_.notify_all();
  }
  std::optional<T> wait(std::chrono::milliseconds timeout = kWait) {
    std::unique_lock lock(mutex_);
    // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
    // On a time-out the value is still empty, which tells the caller that the handler was not
    // called.
    changed_.wait_for(lock, timeout, [this] { return value_.has_value(); });
    return value_;
  }
  bool answered() {
    std::lock_guard lock(mutex_);
    return value_.has_value();
  }
  // Gives a default-constructed id until set() has run, so it is meaningful only after wait() has
  // returned a value.
  std::thread::id thread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<T> value_;
  std::thread::id thread_;
};

class RecordingDelegate : public NotificationCenterDelegate {
 public:
  void didReceiveNotificationResponse(NotificationCenter&, const NotificationResponse& response,
                                      std::function<void()> completionHandler) override {
    {
      // Both vectors grow under the same lock, so the same index in each belongs to the same
      // click.
      std::lock_guard lock(mutex_);
      responses_.push_back(response);
      threads_.push_back(std::this_thread::get_id());
    }
    changed_.notify_all();
    completionHandler();
  }
  void willPresentNotification(NotificationCenter&, const Notification&,
                               std::function<void(NotificationPresentationOptions)>) override {
    // Fails the running test from whatever thread the call comes on.
    ADD_FAILURE() << "the desktop service never asks how to present";
  }

  // The responses once there are at least `count` (or the timeout passed).
  std::vector<NotificationResponse> waitFor(std::size_t count, std::chrono::milliseconds timeout = kWait) {
    std::unique_lock lock(mutex_);
    // The list is never cleared, so the count is the total since the delegate was made. Tests also
    // use this the other way round: they ask for one response more than they expect, with a short
    // timeout, to show that nothing further arrives.
    changed_.wait_for(lock, timeout, [&] { return responses_.size() >= count; });
    return responses_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<NotificationResponse> responses_;
  std::vector<std::thread::id> threads_;
};

// Turns the asynchronous post into a blocking one. The result has two layers: an empty outer
// optional means that no completion came within kWait, an empty inner one means success, and a
// filled inner one holds the error.
std::optional<std::optional<Error>> post(NotificationCenter& center, NotificationRequest request) {
  Answer<std::optional<Error>> answer;
  center.addNotificationRequest(std::move(request), [&answer](std::optional<Error> error) { answer.set(error); });
  return answer.wait();
}

// Besides fetching the status this serves as a barrier: once the answer is back, signals the
// server sent earlier have been handled by the center.
std::optional<AuthorizationStatus> status(NotificationCenter& center) {
  Answer<AuthorizationStatus> answer;
  center.getNotificationSettings(
      [&answer](NotificationSettings settings) { answer.set(settings.authorizationStatus); });
  return answer.wait();
}

// A center with the test server on a private bus.
class DesktopCenterWithServer : public ::testing::Test {
 protected:
  // Only the bus and the server start here. The center is left to SetUp, so that a derived fixture
  // can still change options_ after construction.
  explicit DesktopCenterWithServer(std::chrono::milliseconds serverAnswerTimeout = 25s,
                                   std::vector<std::string> serverArguments = {}) {
    bus_.exportAddress();
    server_.emplace(bus_.address(), std::move(serverArguments));
    options_.applicationName = "tovanu-test";
    options_.serverAnswerTimeout = serverAnswerTimeout;
  }

  void SetUp() override {
    // The ASSERT macros return from the enclosing function and cannot be used in a constructor, so
    // the wait for the server belongs here.
    ASSERT_TRUE(server_->waitReady()) << server_->stderrText();
    // The center takes its options at this point; a change to options_ afterwards would not be
    // part of its construction.
    center_.emplace(options_);
    center_->setDelegate(delegate_);
    center_->setNotificationCategories({emailCategory()});
  }

  // Posts and returns the Notify call the server saw.
  nlohmann::json show(NotificationRequest request) {
    // ASSERT needs a function that returns void, so problems are recorded with EXPECT and
    // ADD_FAILURE, and an empty object stands in for a Notify call that did not come.
    auto error = post(*center_, std::move(request));
    EXPECT_TRUE(error.has_value()) << "no completion";
    if (error && *error) ADD_FAILURE() << (*error)->description;
    auto notify = server_->nextNotify();
    EXPECT_TRUE(notify.has_value()) << "no Notify call";
    return notify.value_or(nlohmann::json::object());
  }

  // Members are destroyed in reverse order: the center goes first, then the delegate and the
  // server, and the bus they were connected to goes last.
  DbusSession bus_;
  std::optional<FakeNotificationServer> server_;
  DesktopNotificationCenter::Options options_;
  // This is the only lasting owner of the delegate. The center does not keep it alive, so
  // resetting this pointer makes the delegate expire.
  std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
  std::optional<DesktopNotificationCenter> center_;
};

// --- Authorization and failures, by what is on the session bus ---

enum class Bus { ServerAnswers, ServerWithholds, NoServer, NoBus };

struct AuthorizationCase {
  const char* name;
  Bus bus;
  AuthorizationStatus status;
  bool granted;
  bool posts;  // a post succeeds: the server answers Notify, whatever else it withholds
};
void PrintTo(const AuthorizationCase& testCase, std::ostream* out) { *out << testCase.name; }

class DesktopCenterAuthorization : public ::testing::TestWithParam<AuthorizationCase> {};

// Puts three questions to one center: settings, authorization and a post. A server that withholds
// its information looks like a missing one to the first two, with status NotDetermined and a
// refusal, but the post tells them apart, because that server still answers Notify.
TEST_P(DesktopCenterAuthorization, SettingsRequestAndPostFollowWhatAnswers) {
  const auto& param = GetParam();
  std::optional<DbusSession> bus;
  std::optional<FakeNotificationServer> server;
  if (param.bus == Bus::NoBus) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", test_support::unreachableBusAddress().c_str(), 1);
  } else {
    bus.emplace();
    bus->exportAddress();
  }
  if (param.bus == Bus::ServerAnswers || param.bus == Bus::ServerWithholds) {
    server.emplace(bus->address());
    ASSERT_TRUE(server->waitReady()) << server->stderrText();
    // Called in both server cases, with true only for ServerWithholds. It has to happen before the
    // center asks its first question.
    ASSERT_TRUE(server->withholdServerInformation(param.bus == Bus::ServerWithholds));
  }
  DesktopNotificationCenter::Options options;
  options.applicationName = "tovanu-test";
  // Must be well below kWait: a withheld answer then runs out after half a second and the center
  // still replies, whereas with more than five seconds status() would give up first and return
  // nothing.
  options.serverAnswerTimeout = 500ms;
  DesktopNotificationCenter center(options);

  const auto settings = status(center);
  ASSERT_TRUE(settings.has_value()) << "no settings";
  EXPECT_EQ(*settings, param.status);

  Answer<std::pair<bool, bool>> authorization;  // granted, error given
  center.requestAuthorizationWithOptions(AuthorizationOptionBadge | AuthorizationOptionSound | AuthorizationOptionAlert,
                                         [&](bool granted, std::optional<Error> error) {
                                           authorization.set({granted, error.has_value()});
                                         });
  const auto answer = authorization.wait();
  ASSERT_TRUE(answer.has_value()) << "no authorization answer";
  EXPECT_EQ(answer->first, param.granted);
  EXPECT_EQ(answer->second, !param.granted) << "an error comes exactly with a refusal";
  // The handler must come on a thread other than the one that asked, which is blocked in wait()
  // meanwhile.
  EXPECT_NE(authorization.thread(), std::this_thread::get_id());

  const auto error = post(center, emailRequest("n-1", "Title", "", "Body"));
  ASSERT_TRUE(error.has_value()) << "no completion";
  EXPECT_EQ(error->has_value(), !param.posts);
}

INSTANTIATE_TEST_SUITE_P(Buses, DesktopCenterAuthorization,
                         ::testing::Values(AuthorizationCase{.name = "ServerAnswers",
                                                             .bus = Bus::ServerAnswers,
                                                             .status = AuthorizationStatusAuthorized,
                                                             .granted = true,
                                                             .posts = true},
                                           AuthorizationCase{.name = "ServerWithholds",
                                                             .bus = Bus::ServerWithholds,
                                                             .status = AuthorizationStatusNotDetermined,
                                                             .granted = false,
                                                             .posts = true},
                                           AuthorizationCase{.name = "NoServer",
                                                             .bus = Bus::NoServer,
                                                             .status = AuthorizationStatusNotDetermined,
                                                             .granted = false,
                                                             .posts = false},
                                           AuthorizationCase{.name = "NoBus",
                                                             .bus = Bus::NoBus,
                                                             .status = AuthorizationStatusNotDetermined,
                                                             .granted = false,
                                                             .posts = false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- What the service is given ---

struct ContentCase {
  const char* name;
  const char* title;
  const char* subtitle;
  const char* body;
  bool sound;
  // When false, the request still names its category but the center has none registered under that
  // name.
  bool categoryRegistered;
  // Subtitle and body are joined by a newline, and if either is empty the other stands alone
  // without one: "Ann Smith" and "" give "Ann Smith".
  const char* expectedBody;
};
void PrintTo(const ContentCase& testCase, std::ostream* out) { *out << testCase.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the server fixture.
class DesktopCenterContent : public DesktopCenterWithServer, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(DesktopCenterContent, NotifyCarriesSummaryBodyActionsAndHints) {
  const auto& param = GetParam();
  // Replaces the set that SetUp registered with an empty one.
  if (!param.categoryRegistered) center_->setNotificationCategories({});
  auto request = emailRequest("n-1", param.title, param.subtitle, param.body);
  if (!param.sound) request.content.sound.reset();

  const auto notify = show(request);

  EXPECT_EQ(notify["app_name"], "tovanu-test");
  // In the desktop notification protocol 0 means that no earlier notification is replaced.
  EXPECT_EQ(notify["replaces_id"], 0);
  EXPECT_EQ(notify["summary"], param.title);
  EXPECT_EQ(notify["body"], param.expectedBody);
  EXPECT_FALSE(notify["hints"].contains("category")) << "the center knows no category of the service's";
  // The default action is labelled with the category's first action.
  const auto expectedActions =
      param.categoryRegistered
          ? nlohmann::json{"default", "Open", "OPEN_ACTION", "Open", "OPEN_NEW_PANEL_ACTION", "Open in New Panel"}
          : nlohmann::json{"default", ""};
  // The list alternates keys and labels, so the default and two actions make six entries. Without
  // a known category only the default key is left, with an empty label.
  EXPECT_EQ(notify["actions"], expectedActions);
  if (param.sound) {
    // The default sound is sent as this sound name. A request without a sound must leave the hint
    // out altogether, as the other branch checks.
    EXPECT_EQ(notify["hints"]["sound-name"], "message-new-email");
  } else {
    EXPECT_FALSE(notify["hints"].contains("sound-name"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DesktopCenterContent,
    ::testing::Values(ContentCase{"Subtitle", "New mail", "Ann Smith", "Lunch?", true, true, "Ann Smith\nLunch?"},
                      ContentCase{"NoSubtitle", "New mail", "", "Lunch?", true, true, "Lunch?"},
                      ContentCase{"SubtitleOnly", "New mail", "Ann Smith", "", true, true, "Ann Smith"},
                      ContentCase{"NoTitle", "", "", "Lunch?", true, true, "Lunch?"},
                      ContentCase{"NoSound", "New mail", "", "Lunch?", false, true, "Lunch?"},
                      ContentCase{"CategoryNotRegistered", "New mail", "", "Lunch?", true, false, "Lunch?"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DesktopCenterWithServer, RegisteringCategoriesReplacesTheEarlierOnes) {
  // Uses the same identifier with another action. Had the sets been merged, OPEN_ACTION would
  // still be listed; here both the label of the default and the one action come from the new
  // category.
  center_->setNotificationCategories({NotificationCategory::categoryWithIdentifier(
      "EMAIL_CATEGORY", {NotificationAction::actionWithIdentifier("OTHER", "Other", 0)}, {}, 0)});
  EXPECT_EQ(show(emailRequest("n-1", "T", "", "B"))["actions"], (nlohmann::json{"default", "Other", "OTHER", "Other"}));
}

TEST_F(DesktopCenterWithServer, ReplacesAShownNotificationAndForgetsAClosedOne) {
  const auto first = show(emailRequest("n-1", "First", "", "B", {{"accountId", "a"}, {"messageId", "m-1"}}));
  const auto firstId = first["id"].get<std::uint32_t>();

  const auto replacement = show(emailRequest("n-1", "Second", "", "B", {{"accountId", "a"}, {"messageId", "m-2"}}));
  // The request identifier is the same, so the center passes on the id the server gave out the
  // first time, and the server replaces that notification in place.
  EXPECT_EQ(replacement["replaces_id"], firstId);
  EXPECT_EQ(replacement["summary"], "Second");
  EXPECT_EQ(replacement["actions"].size(), 6u) << "actions are not repeated";
  // Another request identifier starts a notification of its own, even while the first is still
  // shown.
  EXPECT_EQ(show(emailRequest("n-2", "Other", "", "B"))["replaces_id"], 0);

  // A click on the replaced notification carries the replacement's user info.
  ASSERT_TRUE(server_->invokeAction(firstId, "default"));
  const auto responses = delegate_->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.content.userInfo["messageId"], "m-2");

  ASSERT_TRUE(server_->closeNotification(firstId));
  EXPECT_EQ(status(*center_), AuthorizationStatusAuthorized);  // the close has been heard by now
  // The identifier n-1 was replaced before, but the close has ended its link to the server's id,
  // so this post starts anew and does not name a dead id.
  EXPECT_EQ(show(emailRequest("n-1", "Third", "", "B"))["replaces_id"], 0);
}

// One center, posts that differ: each gets its own actions and hints.
TEST_F(DesktopCenterWithServer, EachPostCarriesTheActionsAndHintsOfItsOwn) {
  // Each of the five posts differs from the one before in one respect: no sound, a named sound, a
  // new category set, an unknown category. Anything carried over from the previous post would show
  // up in one of the checks at the end.
  const auto first = show(emailRequest("n-1", "T", "", "B"));
  auto quiet = emailRequest("n-2", "T", "", "B");
  quiet.content.sound.reset();
  const auto second = show(quiet);
  auto named = emailRequest("n-3", "T", "", "B");
  named.content.sound = NotificationSound{"bell"};
  const auto third = show(named);
  center_->setNotificationCategories({NotificationCategory::categoryWithIdentifier(
      "EMAIL_CATEGORY", {NotificationAction::actionWithIdentifier("OTHER", "Other", 0)}, {}, 0)});
  auto renamed = emailRequest("n-4", "T", "", "B");
  renamed.content.sound = NotificationSound{"bell"};  // as the one before: only the category set differs
  const auto fourth = show(renamed);
  auto uncategorised = emailRequest("n-5", "T", "", "B");
  // No category is registered under this name, so only the unlabelled default action may be left
  // although the center does have categories.
  uncategorised.content.categoryIdentifier = "ELSEWHERE";
  uncategorised.content.sound = NotificationSound{"bell"};
  const auto fifth = show(uncategorised);

  EXPECT_EQ(first["hints"]["sound-name"], "message-new-email");
  EXPECT_FALSE(second["hints"].contains("sound-name"));
  EXPECT_EQ(third["hints"]["sound-name"], "bell");
  EXPECT_EQ(third["actions"].size(), 6u);
  EXPECT_EQ(fourth["actions"], (nlohmann::json{"default", "Other", "OTHER", "Other"}));
  EXPECT_EQ(fifth["actions"], (nlohmann::json{"default", ""}));
}

// --- Clicks ---

struct ClickCase {
  const char* name;
  // The key the server sends back for a click. "default" is translated to
  // NotificationDefaultActionIdentifier, while the category's own identifiers come through
  // unchanged.
  const char* serviceAction;
  std::string_view actionIdentifier;
};
void PrintTo(const ClickCase& testCase, std::ostream* out) { *out << testCase.name; }

class DesktopCenterClicks : public DesktopCenterWithServer, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DesktopCenterClicks, ActionReachesTheDelegateWithIdentifierAndUserInfo) {
  // The number and the string are there to show that user info keeps its JSON types on the way to
  // the delegate.
  const JSONValue userInfo = {{"accountId", 42}, {"messageId", "m-1"}};
  const auto notify = show(emailRequest("n-1", "T", "", "B", userInfo));

  ASSERT_TRUE(server_->invokeAction(notify["id"].get<std::uint32_t>(), GetParam().serviceAction));

  const auto responses = delegate_->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.identifier, "n-1");
  EXPECT_EQ(responses[0].actionIdentifier, GetParam().actionIdentifier);
  EXPECT_EQ(responses[0].notification.request.content.userInfo, userInfo);
  // Checked separately because the JSON library treats 42 and 42.0 as equal, so the comparison
  // above would not notice an integer that had turned into a floating-point number.
  EXPECT_TRUE(responses[0].notification.request.content.userInfo["accountId"].is_number_integer());
  // The delegate is called on a thread other than the one that runs the test.
  EXPECT_NE(delegate_->threads()[0], std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Actions, DesktopCenterClicks,
                         ::testing::Values(ClickCase{"Default", "default", NotificationDefaultActionIdentifier},
                                           ClickCase{"Open", "OPEN_ACTION", "OPEN_ACTION"},
                                           ClickCase{"OpenInNewPanel", "OPEN_NEW_PANEL_ACTION",
                                                     "OPEN_NEW_PANEL_ACTION"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DesktopCenterWithServer, ClosingReportsNothing) {
  const auto closed = show(emailRequest("n-1", "T", "", "B"));
  const auto clicked = show(emailRequest("n-2", "T", "", "B"));

  ASSERT_TRUE(server_->closeNotification(closed["id"].get<std::uint32_t>()));
  ASSERT_TRUE(server_->invokeAction(clicked["id"].get<std::uint32_t>(), "OPEN_ACTION"));

  // The signals reach the center in the order they were sent: once the
  // click is heard, so was the close.
  const auto responses = delegate_->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.identifier, "n-2");
  // Waits for a second response that must not come, so a passing run spends the whole 200 ms here.
  EXPECT_EQ(delegate_->waitFor(2, 200ms).size(), 1u);
}

TEST_F(DesktopCenterWithServer, AClickAfterTheDelegateHasGoneIsDropped) {
  const auto notify = show(emailRequest("n-1", "T", "", "B", {{"accountId", "a"}, {"messageId", "m"}}));
  const auto id = notify["id"].get<std::uint32_t>();
  // Proves that the fixture held the last owning reference: once it is reset the delegate is
  // really gone, and the click that follows finds none.
  std::weak_ptr<RecordingDelegate> gone = delegate_;
  delegate_.reset();
  ASSERT_TRUE(gone.expired());

  ASSERT_TRUE(server_->invokeAction(id, "default"));
  EXPECT_EQ(status(*center_), AuthorizationStatusAuthorized);  // the click has been heard by now

  // The center goes on working for a delegate set afterwards.
  auto next = std::make_shared<RecordingDelegate>();
  center_->setDelegate(next);
  // Uses the same id as the dropped click, which shows that dropping it did not make the center
  // forget the notification.
  ASSERT_TRUE(server_->invokeAction(id, "OPEN_ACTION"));
  const auto responses = next->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].actionIdentifier, "OPEN_ACTION");
}

// --- The service thread stays free while the server withholds an answer ---

class DesktopCenterWithSilentServer : public DesktopCenterWithServer {
 protected:
  // Long enough for a whole post to fit in while the settings question is open, yet below the five
  // seconds of kWait, so the settings answer still arrives before the helper gives up.
  DesktopCenterWithSilentServer() : DesktopCenterWithServer(1500ms) {}
};

TEST_F(DesktopCenterWithSilentServer, PostsGoOnWhileSettingsWaitForTheServer) {
  show(emailRequest("n-1", "T", "", "B"));
  ASSERT_TRUE(server_->withholdServerInformation(true));

  Answer<AuthorizationStatus> settings;
  center_->getNotificationSettings([&](NotificationSettings value) { settings.set(value.authorizationStatus); });
  // Makes sure the question has reached the server before the post starts. Without this the post
  // might simply overtake it and prove nothing.
  ASSERT_TRUE(server_->nextEvent("get_server_information").has_value());
  const auto notify = show(emailRequest("n-2", "Later", "", "B"));
  EXPECT_EQ(notify["summary"], "Later");
  // Must be asked directly after the post: once the 1.5 s have run out the question is answered
  // anyway and the check would fail.
  EXPECT_FALSE(settings.answered()) << "the post was held up behind the question";

  // A question that runs out of time is still answered, with NotDetermined, rather than left
  // without a completion.
  EXPECT_EQ(settings.wait(), AuthorizationStatusNotDetermined);
}

// --- Servers as they are: markup, menus, restarts, silence, no closing ---

struct MarkupCase {
  const char* name;
  // Command-line arguments for the test server. With none it announces support for markup in the
  // body.
  std::vector<std::string> serverArguments;
  const char* expectedBody;
};
void PrintTo(const MarkupCase& testCase, std::ostream* out) { *out << testCase.name; }

class DesktopCenterMarkup : public ::testing::TestWithParam<MarkupCase> {};

// Mail text is text: a server that parses markup must show it as given.
TEST_P(DesktopCenterMarkup, BodyIsEscapedExactlyWhenTheServerTakesMarkup) {
  DbusSession bus;
  bus.exportAddress();
  FakeNotificationServer server(bus.address(), GetParam().serverArguments);
  ASSERT_TRUE(server.waitReady()) << server.stderrText();
  DesktopNotificationCenter center({.applicationName = "tovanu-test"});
  center.setNotificationCategories({emailCategory()});
  // Subtitle and body together contain all five characters that are escaped: &, <, >, the double
  // quote and the apostrophe. The newline that joins the two parts stays as it is, and the tags in
  // the title must come through untouched in both cases.
  const auto error = post(center, emailRequest("n-1", "<b>Re: a&b</b>", "Tom & \"Jerry\"", "if a<b and c>d then 'x'"));
  ASSERT_TRUE(error.has_value() && !error->has_value());
  const auto notify = server.nextNotify();
  ASSERT_TRUE(notify);
  EXPECT_EQ((*notify)["summary"], "<b>Re: a&b</b>") << "the summary is never markup";
  EXPECT_EQ((*notify)["body"], GetParam().expectedBody);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, DesktopCenterMarkup,
    ::testing::Values(
        MarkupCase{"WithBodyMarkup", {}, "Tom &amp; &quot;Jerry&quot;\nif a&lt;b and c&gt;d then &apos;x&apos;"},
        MarkupCase{"WithoutBodyMarkup", {"--no-body-markup"}, "Tom & \"Jerry\"\nif a<b and c>d then 'x'"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class DesktopCenterWithMenuServer : public DesktopCenterWithServer {
 protected:
  // The 25 s repeat the base default so that the second argument can be given. Apart from the name
  // this is the ordinary test server, so the name is what makes the center send the shorter action
  // list.
  DesktopCenterWithMenuServer() : DesktopCenterWithServer(25s, {"--name", "dunst"}) {}
};

// A server that lists the default action in its menu would show "Open"
// twice; the default action stands for the action of the same title.
TEST_F(DesktopCenterWithMenuServer, ListsNoActionTwiceAndTheDefaultStillClicks) {
  const auto notify = show(emailRequest("n-1", "T", "", "B", {{"accountId", "a"}, {"messageId", "m"}}));
  // Four entries where the ordinary server gets six: OPEN_ACTION is left out because its title is
  // already shown as the label of the default action.
  EXPECT_EQ(notify["actions"], (nlohmann::json{"default", "Open", "OPEN_NEW_PANEL_ACTION", "Open in New Panel"}));
  const auto id = notify["id"].get<std::uint32_t>();
  ASSERT_TRUE(server_->invokeAction(id, "default"));
  ASSERT_TRUE(server_->invokeAction(id, "OPEN_NEW_PANEL_ACTION"));
  const auto responses = delegate_->waitFor(2);
  ASSERT_EQ(responses.size(), 2u);
  // Although it stands in for "Open" in the menu, a click on it is reported as the default action
  // and not as OPEN_ACTION.
  EXPECT_EQ(responses[0].actionIdentifier, NotificationDefaultActionIdentifier);
  EXPECT_EQ(responses[1].actionIdentifier, "OPEN_NEW_PANEL_ACTION");
}

// The server that replaces one that shows only buttons lists the default
// action in its menu: the posts that follow are made for it.
TEST_F(DesktopCenterWithServer, PostsFollowTheKindOfServerThatTookOver) {
  // The full list, sent to the ordinary server: default, Open and Open in New Panel, each with its
  // key and label.
  EXPECT_EQ(show(emailRequest("n-1", "T", "", "B"))["actions"].size(), 6u);
  ASSERT_TRUE(server_->quit());
  // Starts on the same bus, so the center's connection never breaks and it has to notice the new
  // owner of the service by itself.
  server_.emplace(bus_.address(), std::vector<std::string>{"--name", "dunst"});
  ASSERT_TRUE(server_->waitReady()) << server_->stderrText();
  EXPECT_EQ(show(emailRequest("n-2", "T", "", "B"))["actions"],
            (nlohmann::json{"default", "Open", "OPEN_NEW_PANEL_ACTION", "Open in New Panel"}));
}

// With Restart the old server has quit before the new one starts; with Replace the new one takes
// over while the old one is still running.
enum class Change { Restart, Replace };
struct OwnerCase {
  const char* name;
  Change change;
};
void PrintTo(const OwnerCase& testCase, std::ostream* out) { *out << testCase.name; }

class DesktopCenterOwnerChange : public DesktopCenterWithServer, public ::testing::WithParamInterface<OwnerCase> {};

// The new server counts its ids from the start again: its signals must only
// ever meet what it showed itself.
TEST_P(DesktopCenterOwnerChange, WhatTheOldServerShowedIsForgotten) {
  const auto old = show(emailRequest("old", "T", "", "B", {{"accountId", "a"}, {"messageId", "m-old"}}));
  const auto oldId = old["id"].get<std::uint32_t>();
  // A second notification is needed because the new server's first post reuses only the first id.
  // This one's id is then known from the old server alone.
  const auto older = show(emailRequest("older", "T", "", "B", {{"accountId", "a"}, {"messageId", "m-older"}}));
  std::optional<FakeNotificationServer> replaced;
  if (GetParam().change == Change::Restart) {
    ASSERT_TRUE(server_->quit());
    server_.emplace(bus_.address());
  } else {
    // Moving the old server into a local keeps it running while server_ is filled with its
    // successor; filling server_ directly would destroy it first.
    replaced.emplace(std::move(*server_));
    server_.emplace(bus_.address(), std::vector<std::string>{"--replace"});
  }
  ASSERT_TRUE(server_->waitReady()) << server_->stderrText();
  const auto fresh = show(emailRequest("new", "T", "", "B", {{"accountId", "a"}, {"messageId", "m-new"}}));
  // The rest of the test depends on this collision: a center that still remembered the old entry
  // would take a click on this id for the notification "old".
  ASSERT_EQ(fresh["id"].get<std::uint32_t>(), oldId) << "the new server counts from the start";
  EXPECT_EQ(fresh["replaces_id"], 0);

  // The second id, not reused yet by the new server, meets nothing either.
  ASSERT_TRUE(server_->invokeAction(older["id"].get<std::uint32_t>(), "default"));
  // Sent after the click on the older id. Signals arrive in order, so once this one is reported
  // the other has already been dealt with.
  ASSERT_TRUE(server_->invokeAction(oldId, "default"));
  const auto responses = delegate_->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.identifier, "new");
  EXPECT_EQ(delegate_->waitFor(2, 300ms).size(), 1u) << "the old notification was reported too";
}

INSTANTIATE_TEST_SUITE_P(Owners, DesktopCenterOwnerChange,
                         ::testing::Values(OwnerCase{"Restart", Change::Restart},
                                           OwnerCase{"Replace", Change::Replace}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class DesktopCenterWithSlowServer : public DesktopCenterWithServer {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp runs, since that constructs the center from options_.
    options_.notifyReplyTimeout = 800ms;
    DesktopCenterWithServer::SetUp();
  }
};

TEST_F(DesktopCenterWithSlowServer, AnUnansweredNotifyFailsInTimeAndHoldsUpNothing) {
  show(emailRequest("n-0", "T", "", "B"));  // the server's traits are learnt
  // With this setting the server receives Notify and shows the notification, but its reply does
  // not arrive before the center's time-out.
  ASSERT_TRUE(server_->setNotifyReplyDelay(-1ms));
  Answer<std::optional<Error>> lost;
  const auto start = std::chrono::steady_clock::now();
  // post() would block until the completion, but the test has to put another question to the
  // center while this reply is still outstanding.
  center_->addNotificationRequest(emailRequest("lost", "T", "", "B", {{"accountId", "a"}, {"messageId", "m"}}),
                                  [&](std::optional<Error> error) { lost.set(error); });
  const auto notify = server_->nextNotify();
  ASSERT_TRUE(notify);
  EXPECT_EQ(status(*center_), AuthorizationStatusAuthorized) << "a question waits behind the silent Notify";
  const auto error = lost.wait(10s);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(error.has_value()) << "no completion";
  EXPECT_TRUE(error->has_value()) << "no reply is a failure";
  // The reply time-out is 800 ms, less 100 ms of slack. This bound shows that the center did wait,
  // and the upper one that it used this time-out and not the 25 s allowed for other answers.
  EXPECT_GE(took, 700ms);
  EXPECT_LT(took, 5s);

  // What the server shows for it, late, is not clickable; a reply that
  // comes late but in time is.
  ASSERT_TRUE(server_->setNotifyReplyDelay(300ms));
  const auto late = show(emailRequest("late", "T", "", "B", {{"accountId", "a"}, {"messageId", "m"}}));
  ASSERT_TRUE(server_->nextEvent("notify_replied"));
  // The notification whose post failed is clicked first. Were it still known, it would be the
  // first response and the identifier check below would fail.
  ASSERT_TRUE(server_->invokeAction((*notify)["id"].get<std::uint32_t>(), "default"));
  ASSERT_TRUE(server_->invokeAction(late["id"].get<std::uint32_t>(), "default"));
  const auto responses = delegate_->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.identifier, "late");
  EXPECT_EQ(delegate_->waitFor(2, 300ms).size(), 1u);
}

class DesktopCenterWithFewShown : public DesktopCenterWithServer {
 protected:
  void SetUp() override {
    // One less than the four posts of the test, so the fourth pushes out the first.
    options_.shownCapacity = 3;
    DesktopCenterWithServer::SetUp();
  }
};

// The server never closes what it shows: the oldest is forgotten first.
TEST_F(DesktopCenterWithFewShown, RemembersABoundedNumberOfUnclosedNotifications) {
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < 4; ++i) {
    ids.push_back(show(emailRequest("n-" + std::to_string(i), "T", "", "B"))["id"].get<std::uint32_t>());
  }
  // All four are clicked in the order they were posted, including the one that has been forgotten.
  for (const auto id : ids) ASSERT_TRUE(server_->invokeAction(id, "default"));
  const auto responses = delegate_->waitFor(3);
  ASSERT_EQ(responses.size(), 3u);
  // The click on n-0 yields nothing, so the responses are n-1, n-2 and n-3, and index 2 is the
  // last of them.
  EXPECT_EQ(responses[0].notification.request.identifier, "n-1");
  EXPECT_EQ(responses[2].notification.request.identifier, "n-3");
  EXPECT_EQ(delegate_->waitFor(4, 300ms).size(), 3u);
}

// --- The bus going away ---

TEST(DesktopCenterWithoutItsBus, LivesOnAndFailsPostsWhenTheBusGoesAway) {
  // Held in an optional so that the bus can be ended in the middle of the test while the center
  // lives on.
  std::optional<DbusSession> bus(std::in_place);
  bus->exportAddress();
  std::optional<FakeNotificationServer> server(std::in_place, bus->address());
  ASSERT_TRUE(server->waitReady()) << server->stderrText();
  DesktopNotificationCenter::Options options;
  options.applicationName = "tovanu-test";
  DesktopNotificationCenter center(options);
  // The successful post makes sure that the center is connected; otherwise the test would only
  // repeat the case of a bus that was never there.
  const auto shown = post(center, emailRequest("n-1", "T", "", "B"));
  ASSERT_TRUE(shown.has_value() && !shown->has_value());

  // GLib ends a process whose session bus closes unless told otherwise.
  server.reset();
  bus.reset();

  // Reaching this line at all shows that the process has survived the loss of its bus. The post
  // must then complete with an error rather than stay unanswered.
  const auto error = post(center, emailRequest("n-2", "T", "", "B"));
  ASSERT_TRUE(error.has_value()) << "no completion";
  EXPECT_TRUE(error->has_value());
  // The status is asked anew and not remembered from the time when the server still answered.
  EXPECT_EQ(status(center), AuthorizationStatusNotDetermined);
}

// A session that comes back (here at a new address, as after a new login)
// is connected to on the next post, and clicks are heard on it.
TEST(DesktopCenterWithoutItsBus, ConnectsAgainOnceABusCanBeReached) {
  std::optional<DbusSession> bus(std::in_place);
  bus->exportAddress();
  std::optional<FakeNotificationServer> server(std::in_place, bus->address());
  ASSERT_TRUE(server->waitReady()) << server->stderrText();
  DesktopNotificationCenter center({.applicationName = "tovanu-test"});
  auto delegate = std::make_shared<RecordingDelegate>();
  // Delegate and categories are set once, before the bus is lost, and are not set again after the
  // reconnection.
  center.setDelegate(delegate);
  center.setNotificationCategories({emailCategory()});
  const auto first = post(center, emailRequest("n-1", "T", "", "B"));
  ASSERT_TRUE(first.has_value() && !first->has_value());
  server.reset();
  bus.reset();
  // A failed post in between proves that the old connection is dead, so the later success can only
  // come from a new one.
  const auto lost = post(center, emailRequest("n-2", "T", "", "B"));
  ASSERT_TRUE(lost.has_value() && lost->has_value()) << "a post on the closed bus succeeded";

  DbusSession next;
  // Changes the address in the environment, where the center finds it when it connects again.
  next.exportAddress();
  FakeNotificationServer nextServer(next.address());
  ASSERT_TRUE(nextServer.waitReady()) << nextServer.stderrText();
  const auto error = post(center, emailRequest("n-3", "T", "", "B", {{"accountId", "a"}, {"messageId", "m"}}));
  ASSERT_TRUE(error.has_value()) << "no completion";
  EXPECT_FALSE(error->has_value()) << (*error)->description;
  const auto notify = nextServer.nextNotify();
  ASSERT_TRUE(notify);
  // The signal comes from the new server, so a response shows that the center listens on the new
  // connection and still has the delegate it was given earlier.
  ASSERT_TRUE(nextServer.invokeAction((*notify)["id"].get<std::uint32_t>(), "OPEN_ACTION"));
  const auto responses = delegate->waitFor(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].notification.request.identifier, "n-3");
}

// --- The process's center ---

TEST(CurrentNotificationCenter, IsOneDesktopCenterForTheProcess) {
  DbusSession bus;
  // The process-wide center connects when it is first used, so the address has to be in place
  // before the calls below.
  bus.exportAddress();
  FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.waitReady()) << server.stderrText();

  NotificationCenter& center = NotificationCenter::currentNotificationCenter();
  EXPECT_EQ(&center, &NotificationCenter::currentNotificationCenter());
  // The pointer form of dynamic_cast gives null for an object of another type, where the reference
  // form would throw.
  EXPECT_NE(dynamic_cast<DesktopNotificationCenter*>(&center), nullptr);
  // Shows that the shared center works as it is handed out, without any options set by the caller.
  EXPECT_EQ(status(center), AuthorizationStatusAuthorized);
}

}  // namespace
}  // namespace user_notifications
