#pragma once

#include "platform/chromium/base/callback_list.hpp"

#include <map>
#include <string>
#include <vector>

namespace base {

// Counts the user actions recorded while it lives, for a test to read.
class UserActionTester {
 public:
  UserActionTester();
  UserActionTester(const UserActionTester&) = delete;
  UserActionTester& operator=(const UserActionTester&) = delete;

  int GetActionCount(const std::string& action) const;
  // Every action recorded, in order.
  const std::vector<std::string>& actions() const { return actions_; }

 private:
  std::vector<std::string> actions_;
  CallbackListSubscription subscription_;
};

}  // namespace base
