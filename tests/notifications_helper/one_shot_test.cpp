/*
 * Runs runCheck and runRequest against an in-memory center and checks the exit status they return
 * and the one JSON line they write to the stream they are given. The center answers at once, or
 * holds its answer until answerWithheld() releases it, either after the call has given up or from
 * a second thread while it waits.
 */
#include "notifications_helper/one_shot.hpp"

#include "platform/user_notifications/memory_notification_center.hpp"
#include "tests/notifications_helper/output_capture.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace notifications_helper {
namespace {

using foundation::JSONValue;

std::vector<JSONValue> only(JSONValue line) { return {std::move(line)}; }
namespace un = user_notifications;
using namespace std::chrono_literals;

struct CheckCase {
  un::AuthorizationStatus status;
  const char* word;
  int exitStatus;
};

class CheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCases, PrintTheWordAndEncodeItInTheStatus) {
  un::MemoryNotificationCenter center;
  center.setAuthorizationStatus(GetParam().status);
  auto manager = NotificationManager::create(center);
  OutputCapture output;
  EXPECT_EQ(runCheck(*manager, output.file()), GetParam().exitStatus);
  EXPECT_EQ(output.lines(), only(JSONValue{{"status", GetParam().word}, {"success", true}}));
}

// Only granted exits with 0 and only denied with 1. All else shares 2, so a caller that must tell
// provisional from notDetermined has to read the word.
INSTANTIATE_TEST_SUITE_P(Statuses, CheckCases,
                         ::testing::Values(CheckCase{0, "notDetermined", 2}, CheckCase{1, "denied", 1},
                                           CheckCase{2, "granted", 0}, CheckCase{3, "provisional", 2},
                                           CheckCase{9, "unknown", 2}));

TEST(OneShot, CheckWithoutAnAnswerReportsUnknownAndALateAnswerChangesNothing) {
  un::MemoryNotificationCenter center;
  center.setAuthorizationStatus(un::AuthorizationStatusAuthorized);
  center.setAnswers(false);
  auto manager = NotificationManager::create(center);
  OutputCapture output;
  // The center's status is authorized, so "unknown" and 2 can only come from the 50 ms running
  // out.
  EXPECT_EQ(runCheck(*manager, output.file(), 50ms), 2);
  // This runs the callback after runCheck has returned, so the callback must not depend on that
  // call's locals. The comparison below shows that it adds no second line.
  EXPECT_EQ(center.answerWithheld(), 1u);  // the late answer
  EXPECT_EQ(output.lines(), only(JSONValue{{"status", "unknown"}, {"success", true}}));
}

TEST(OneShot, CheckTakesAnAnswerFromTheServicesThread) {
  un::MemoryNotificationCenter center;
  center.setAuthorizationStatus(un::AuthorizationStatusDenied);
  center.setAnswers(false);
  auto manager = NotificationManager::create(center);
  OutputCapture output;
  // The thread may start before runCheck has asked, so it tries again until there was an answer to
  // release.
  std::thread service([&] {
    while (center.answerWithheld() == 0) std::this_thread::sleep_for(1ms);
  });
  EXPECT_EQ(runCheck(*manager, output.file(), 10s), 1);
  service.join();
  EXPECT_EQ(output.lines(), only(JSONValue{{"status", "denied"}, {"success", true}}));
}

TEST(OneShot, RequestWaitsForTheAnswerAndIgnoresItsError) {
  for (bool granted : {true, false}) {
    un::MemoryNotificationCenter center;
    // The error is passed even when access is granted; the exit status and the line follow the
    // granted flag alone.
    center.setGrantsAuthorization(granted, un::Error{3, "whatever"});
    center.setAnswers(false);
    auto manager = NotificationManager::create(center);
    OutputCapture output;
    std::thread service([&] {
      // Gives runRequest time to start waiting; the loop after it covers a slower start.
      std::this_thread::sleep_for(20ms);
      while (center.answerWithheld() == 0) std::this_thread::sleep_for(1ms);
    });
    EXPECT_EQ(runRequest(*manager, output.file()), granted ? 0 : 1);
    service.join();
    EXPECT_EQ(output.lines(), only(JSONValue{{"granted", granted}, {"success", true}}));
    EXPECT_EQ(center.authorizationRequests(), std::vector<un::AuthorizationOptions>{7});
  }
}

}  // namespace
}  // namespace notifications_helper
