#pragma once

#include "platform/user_notifications/notification_center.hpp"

#include <mutex>
#include <string>

namespace user_notifications {

// A center that keeps everything in memory, for tests: the test sets what
// the service answers, sees what was posted and registered, and plays the
// user's part by delivering responses. Answers are given on the thread that
// asks, or, while answers are withheld, on the thread that calls
// `answerWithheld`.
class MemoryNotificationCenter : public NotificationCenter {
 public:
  void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) override;
  void getNotificationSettings(std::function<void(NotificationSettings)> completionHandler) override;
  void requestAuthorizationWithOptions(
      AuthorizationOptions options,
      std::function<void(bool granted, std::optional<Error> error)> completionHandler) override;
  void setNotificationCategories(std::vector<NotificationCategory> categories) override;
  void addNotificationRequest(NotificationRequest request,
                              std::function<void(std::optional<Error>)> completionHandler) override;

  // What the service answers.
  void setAuthorizationStatus(AuthorizationStatus status);
  void setGrantsAuthorization(bool granted, std::optional<Error> error = std::nullopt);
  void setAddRequestError(std::optional<Error> error);
  // While false, questions wait until `answerWithheld`.
  void setAnswers(bool answers);
  // Answers every withheld question; returns how many there were.
  std::size_t answerWithheld();

  // What the center was given.
  std::shared_ptr<NotificationCenterDelegate> delegate() const;
  std::vector<NotificationRequest> requests() const;
  std::vector<std::vector<NotificationCategory>> categoryRegistrations() const;
  std::vector<AuthorizationOptions> authorizationRequests() const;

  // Plays a user's action on the latest request with `requestIdentifier`,
  // with the content as it was posted. Returns whether the delegate called
  // its completion handler before it returned; false when there is no such
  // request or no delegate.
  bool deliverResponse(const std::string& requestIdentifier, std::string_view actionIdentifier);

  // Presents the latest request with `requestIdentifier` as if the
  // application were frontmost; the options the delegate answered with.
  std::optional<NotificationPresentationOptions> presentNotification(const std::string& requestIdentifier);

 private:
  std::optional<NotificationRequest> latestRequest(const std::string& identifier) const;

  mutable std::mutex mutex_;
  std::weak_ptr<NotificationCenterDelegate> delegate_;
  AuthorizationStatus status_ = AuthorizationStatusNotDetermined;
  bool granted_ = false;
  std::optional<Error> grantError_;
  std::optional<Error> addError_;
  bool answers_ = true;
  std::vector<std::function<void()>> withheld_;
  std::vector<NotificationRequest> requests_;
  std::vector<std::vector<NotificationCategory>> categoryRegistrations_;
  std::vector<AuthorizationOptions> authorizationRequests_;
};

}  // namespace user_notifications
