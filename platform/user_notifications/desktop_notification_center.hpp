#pragma once

#include "platform/user_notifications/notification_center.hpp"

#include <chrono>
#include <memory>
#include <string>

namespace user_notifications {

// The center of a Linux desktop: the freedesktop notification service on
// the D-Bus session bus, through libnotify.
//
// One service thread runs a GLib main loop of its own; every libnotify and
// D-Bus call runs there, in the order the calls were made, and completion
// handlers and delegate callbacks are called from there.
//
// What the service is given:
// - title → summary; the subtitle, when there is one, is the first line of
//   the body;
// - the default sound → the sound name "message-new-email";
// - the category "EMAIL_CATEGORY" → the category "email.arrived";
// - the actions: "default" (a click on the notification itself), then the
//   actions of the request's registered category, in order;
// - a request whose identifier is still shown replaces that notification.
// The user info stays here with the shown notification, and comes back
// with the response when the user clicks it or one of its actions. A closed
// notification is forgotten and reported to nobody.
//
// Authorization: the status is authorized when a notification server on
// the session bus answers GetServerInformation, and not determined when
// there is no bus or no server (or it gives no answer in time); a request
// for authorization is granted exactly when a server answers.
//
// The service always shows a notification, whatever the application's
// state, so `willPresentNotification` is never called.
//
// libnotify keeps its connection to the service per process and hears the
// service's signals on the loop of the center that first used it: keep to
// one center per process (`currentNotificationCenter` gives it), and to the
// session bus it first met. When that bus goes away the process lives on,
// and posts fail.
class DesktopNotificationCenter final : public NotificationCenter {
 public:
  struct Options {
    // The application name the service shows.
    std::string applicationName;
    // How long to wait for GetServerInformation's answer; the D-Bus
    // default.
    std::chrono::milliseconds serverAnswerTimeout{25000};
  };

  explicit DesktopNotificationCenter(Options options);
  DesktopNotificationCenter(const DesktopNotificationCenter&) = delete;
  DesktopNotificationCenter& operator=(const DesktopNotificationCenter&) = delete;
  // Stops the service thread; work not yet done is dropped, its completion
  // handlers never called.
  ~DesktopNotificationCenter() override;

  void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) override;
  void getNotificationSettings(std::function<void(NotificationSettings)> completionHandler) override;
  void requestAuthorizationWithOptions(
      AuthorizationOptions options,
      std::function<void(bool granted, std::optional<Error> error)> completionHandler) override;
  void setNotificationCategories(std::vector<NotificationCategory> categories) override;
  void addNotificationRequest(NotificationRequest request,
                              std::function<void(std::optional<Error>)> completionHandler) override;

 private:
  class Service;
  std::unique_ptr<Service> service_;
};

}  // namespace user_notifications
