/*
 * Copies each action reported after construction into a vector and counts exact matches by
 * scanning it.
 */
#include "platform/chromium/base/user_action_tester.hpp"

#include "platform/chromium/base/user_metrics.hpp"

#include <algorithm>

namespace base {

// The callback captures `this`; `subscription_` is declared last and so destroyed first, ending
// the registration before `actions_` goes.
UserActionTester::UserActionTester()
    : subscription_(AddActionCallback([this](const std::string& action) { actions_.push_back(action); })) {}

int UserActionTester::GetActionCount(const std::string& action) const {
  return static_cast<int>(std::count(actions_.begin(), actions_.end(), action));
}

}  // namespace base
