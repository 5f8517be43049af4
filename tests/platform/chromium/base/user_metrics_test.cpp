/*
 * Checks that a recorded action reaches each tester alive at that moment, in recording order, and
 * that testers do not see what was recorded before they existed.
 */
#include "platform/chromium/base/user_metrics.hpp"

#include "platform/chromium/base/user_action_tester.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UserMetricsTest, ActionsReachEveryTesterAliveInOrder) {
  base::RecordAction(base::UserMetricsAction("BeforeAnyTester"));
  base::UserActionTester first;
  base::RecordAction(base::UserMetricsAction("One"));
  {
    base::UserActionTester second;
    base::RecordAction(base::UserMetricsAction("Two"));
    base::RecordAction(base::UserMetricsAction("One"));
    // The first tester hears these two as well; an inner tester does not take actions away from an
    // outer one.
    EXPECT_EQ(second.actions(), (std::vector<std::string>{"Two", "One"}));
  }
  base::RecordAction(base::UserMetricsAction("Three"));
  EXPECT_EQ(first.actions(), (std::vector<std::string>{"One", "Two", "One", "Three"}));
  EXPECT_EQ(first.GetActionCount("One"), 2);
  EXPECT_EQ(first.GetActionCount("BeforeAnyTester"), 0);
}

}  // namespace
