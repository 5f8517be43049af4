#pragma once

#include "platform/user_notifications/notification_types.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace user_notifications {

class NotificationCenter;

// Told by the service what the user did with a notification, and asked how
// to present one while the application is frontmost. The service calls it
// on a thread of its own choosing.
class NotificationCenterDelegate {
 public:
  virtual ~NotificationCenterDelegate() = default;

  virtual void didReceiveNotificationResponse(NotificationCenter& center, const NotificationResponse& response,
                                              std::function<void()> completionHandler) = 0;

  virtual void willPresentNotification(NotificationCenter& center, const Notification& notification,
                                       std::function<void(NotificationPresentationOptions)> completionHandler) = 0;
};

// The process's door to the user-notification service. Completion handlers
// run on the service's own thread, never on the caller's stack.
class NotificationCenter {
 public:
  // The process's center: the same object on every call, alive for the
  // whole process.
  static NotificationCenter& currentNotificationCenter();

  virtual ~NotificationCenter() = default;

  // The delegate is held weakly: the center never keeps it alive.
  virtual void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) = 0;

  virtual void getNotificationSettings(std::function<void(NotificationSettings)> completionHandler) = 0;

  virtual void requestAuthorizationWithOptions(
      AuthorizationOptions options,
      std::function<void(bool granted, std::optional<Error> error)> completionHandler) = 0;

  // Replaces the registered categories with `categories`.
  virtual void setNotificationCategories(std::vector<NotificationCategory> categories) = 0;

  virtual void addNotificationRequest(NotificationRequest request,
                                      std::function<void(std::optional<Error>)> completionHandler) = 0;
};

}  // namespace user_notifications
