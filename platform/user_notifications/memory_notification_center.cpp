/*
 * Answers from values set beforehand and records what it is given, with one mutex over all the
 * state. Completion handlers and delegate callbacks run with that mutex released, since it is not
 * recursive and the callee may call the center again. Settings and authorization questions become
 * closures that are either run at once or queued, and they read the configured answer when run,
 * not when asked. Posts are answered at once even while questions are withheld.
 */
#include "platform/user_notifications/memory_notification_center.hpp"

namespace user_notifications {

void MemoryNotificationCenter::setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = std::move(delegate);
}

void MemoryNotificationCenter::getNotificationSettings(std::function<void(NotificationSettings)> completionHandler) {
  std::unique_lock lock(mutex_);
  // Reading the status late lets it change while the question waits: asked at NotDetermined, then
  // set to Authorized, the question is answered with Authorized.
  auto answer = [this, completionHandler = std::move(completionHandler)] {
    AuthorizationStatus status;
    {
      std::lock_guard inner(mutex_);
      status = status_;
    }
    completionHandler(NotificationSettings{status});
  };
  if (!answers_) {
    withheld_.push_back(std::move(answer));
    return;
  }
  // The closure locks the mutex itself, so calling it with the lock still held would deadlock.
  lock.unlock();
  answer();
}

void MemoryNotificationCenter::requestAuthorizationWithOptions(
    AuthorizationOptions options, std::function<void(bool, std::optional<Error>)> completionHandler) {
  std::unique_lock lock(mutex_);
  // Recorded before the withholding check, so a request is visible even while its answer is
  // outstanding.
  authorizationRequests_.push_back(options);
  auto answer = [this, completionHandler = std::move(completionHandler)] {
    bool granted;
    std::optional<Error> error;
    {
      // Both values are copied under one lock, so they come from the same `setGrantsAuthorization`
      // call.
      std::lock_guard inner(mutex_);
      granted = granted_;
      error = grantError_;
    }
    completionHandler(granted, error);
  };
  if (!answers_) {
    withheld_.push_back(std::move(answer));
    return;
  }
  lock.unlock();
  answer();
}

void MemoryNotificationCenter::setNotificationCategories(std::vector<NotificationCategory> categories) {
  std::lock_guard lock(mutex_);
  categoryRegistrations_.push_back(std::move(categories));
}

void MemoryNotificationCenter::addNotificationRequest(NotificationRequest request,
                                                      std::function<void(std::optional<Error>)> completionHandler) {
  std::optional<Error> error;
  {
    std::lock_guard lock(mutex_);
    // The request is kept even when an error is configured, so `requests` and `latestRequest` also
    // see posts that were answered with a failure.
    requests_.push_back(std::move(request));
    error = addError_;
  }
  if (completionHandler) completionHandler(error);
}

void MemoryNotificationCenter::setAuthorizationStatus(AuthorizationStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void MemoryNotificationCenter::setGrantsAuthorization(bool granted, std::optional<Error> error) {
  std::lock_guard lock(mutex_);
  granted_ = granted;
  grantError_ = std::move(error);
}

void MemoryNotificationCenter::setAddRequestError(std::optional<Error> error) {
  std::lock_guard lock(mutex_);
  addError_ = std::move(error);
}

void MemoryNotificationCenter::setAnswers(bool answers) {
  std::lock_guard lock(mutex_);
  // Turning answers back on does not release questions already queued; only `answerWithheld` does,
  // whatever this flag says.
  answers_ = answers;
}

std::size_t MemoryNotificationCenter::answerWithheld() {
  std::vector<std::function<void()>> pending;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue before any handler runs. A question asked by a handler while
    // answers are withheld joins the new queue, waits for the next call and is not counted in this
    // one.
    pending.swap(withheld_);
  }
  for (auto& answer : pending) answer();
  return pending.size();
}

std::shared_ptr<NotificationCenterDelegate> MemoryNotificationCenter::delegate() const {
  std::lock_guard lock(mutex_);
  // Null when no delegate was set or it has been destroyed; otherwise the returned pointer keeps
  // it alive during the caller's use.
  return delegate_.lock();
}

std::vector<NotificationRequest> MemoryNotificationCenter::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::vector<NotificationCategory>> MemoryNotificationCenter::categoryRegistrations() const {
  std::lock_guard lock(mutex_);
  return categoryRegistrations_;
}

std::vector<AuthorizationOptions> MemoryNotificationCenter::authorizationRequests() const {
  std::lock_guard lock(mutex_);
  return authorizationRequests_;
}

std::optional<NotificationRequest> MemoryNotificationCenter::latestRequest(const std::string& identifier) const {
  std::lock_guard lock(mutex_);
  // Searched from the newest, as identifiers may repeat: after posts "a", "b", "a", looking up "a"
  // gives the third.
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    if (it->identifier == identifier) return *it;
  }
  return std::nullopt;
}

bool MemoryNotificationCenter::deliverResponse(const std::string& requestIdentifier,
                                               std::string_view actionIdentifier) {
  auto request = latestRequest(requestIdentifier);
  auto target = delegate();
  if (!request || !target) return false;
  bool completed = false;
  // The action identifier is passed on as given, without a check against the registered
  // categories.
  NotificationResponse response{Notification{std::move(*request)}, std::string(actionIdentifier)};
  target->didReceiveNotificationResponse(*this, response, [&completed] { completed = true; });
  return completed;
}

std::optional<NotificationPresentationOptions> MemoryNotificationCenter::presentNotification(
    const std::string& requestIdentifier) {
  auto request = latestRequest(requestIdentifier);
  auto target = delegate();
  if (!request || !target) return std::nullopt;
  // Stays empty when the delegate returns without answering, which keeps that case apart from an
  // answer of 0, no options.
  std::optional<NotificationPresentationOptions> answered;
  target->willPresentNotification(*this, Notification{std::move(*request)},
                                  [&answered](NotificationPresentationOptions options) { answered = options; });
  return answered;
}

}  // namespace user_notifications
