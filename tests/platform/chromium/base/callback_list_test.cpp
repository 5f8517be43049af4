/*
 * Checks that a callback list calls its callbacks in the order they were added, and that a
 * callback's registration lasts only as long as its subscription, even when it ends in the middle
 * of a notification.
 */
#include "platform/chromium/base/callback_list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CallbackListTest, RunsInOrderAndStopsWithTheSubscription) {
  base::RepeatingCallbackList<void(int)> list;
  std::vector<std::string> heard;
  // The optional lets the test destroy this subscription before the scope ends.
  std::optional<base::CallbackListSubscription> first =
      list.Add([&](int value) { heard.push_back("first " + std::to_string(value)); });
  base::CallbackListSubscription second =
      list.Add([&](int value) { heard.push_back("second " + std::to_string(value)); });
  list.Notify(1);
  first.reset();
  list.Notify(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

TEST(CallbackListTest, ACallbackMayEndItsOwnAndAnothersRegistrationWhileNotified) {
  base::RepeatingCallbackList<void()> list;
  std::vector<std::string> heard;
  // Declared ahead of the callbacks because the first lambda captures both by reference and resets
  // them.
  base::CallbackListSubscription first;
  base::CallbackListSubscription second;
  first = list.Add([&] {
    heard.push_back("first");
    first.Reset();
    second.Reset();
  });
  second = list.Add([&] { heard.push_back("second"); });
  list.Notify();
  list.Notify();
  // The second callback was still registered when the first round began, yet it must not run once
  // its subscription has been reset.
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(list.empty());
}

}  // namespace
