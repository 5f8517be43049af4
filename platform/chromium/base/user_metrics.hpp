#pragma once

#include "platform/chromium/base/callback_list.hpp"
#include "platform/chromium/base/user_metrics_action.hpp"

#include <functional>
#include <string>

namespace base {

// Records that the user did something. The action goes to every callback
// added, in order; with none, it goes nowhere. This is a UI thread
// function.
void RecordAction(const UserMetricsAction& action);

using ActionCallback = std::function<void(const std::string& action)>;
[[nodiscard]] CallbackListSubscription AddActionCallback(ActionCallback callback);

}  // namespace base
