/*
 * Passes each recorded action to the callbacks in one process-wide list, made on first use.
 */
#include "platform/chromium/base/user_metrics.hpp"

#include <utility>

namespace base {
namespace {

RepeatingCallbackList<void(const std::string&)>& ActionCallbacks() {
  static RepeatingCallbackList<void(const std::string&)> callbacks;
  return callbacks;
}

}  // namespace

// The name becomes a temporary std::string here, so a callback must copy the text to keep it.
void RecordAction(const UserMetricsAction& action) { ActionCallbacks().Notify(action.str_); }

CallbackListSubscription AddActionCallback(ActionCallback callback) {
  return ActionCallbacks().Add(std::move(callback));
}

}  // namespace base
