#pragma once

#include "platform/user_notifications/notification_center.hpp"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace user_notifications {

// The center of a Linux desktop: the freedesktop notification service
// (org.freedesktop.Notifications) on the D-Bus session bus, spoken to
// through sd-bus (libsystemd) on a connection of the center's own.
//
// One service thread, a serial dispatch queue of its own, runs the bus: it
// waits on the connection's descriptor and on its earliest reply time, and
// every D-Bus call is made from there, in the order the calls were made.
// Completion handlers and delegate callbacks are called from there. No call
// waits for the server: each is asynchronous with a bounded reply time, so
// a server that stops answering holds up nothing but its own answers. Work
// handed to the center while the thread is busy is taken in one go, with
// one wake-up.
//
// What the server is given for a request:
// - title → summary, never markup;
// - the subtitle, when there is one, is the first line of the body; the
//   body is escaped when the server takes markup (capability body-markup),
//   so that it shows exactly as given;
// - the default sound → the sound name "message-new-email";
// - the actions: "default" (a click on the notification itself), labelled
//   with the title of the request's category's first action, then the
//   actions of that registered category, in order. A server that lists the
//   default action as an entry of its own beside the others (dunst) is not
//   sent an action with the same title as well: the default stands for it;
// - a request whose identifier the server still shows replaces that
//   notification.
// The user info stays here with the shown notification, and comes back
// with the response when the user clicks it or one of its actions.
//
// The center follows the owner of org.freedesktop.Notifications: what a
// server that went away or was replaced had on screen can no longer be
// clicked, and the signals of a server only ever match what that server
// showed. A Notify that gets no reply in time counts as failed, and what
// the server shows for it is not clickable. A closed notification is
// forgotten and reported to nobody; of those never closed, at most
// `Options::shownCapacity` are remembered, the oldest forgotten first.
//
// Authorization: the status is authorized when a notification server on
// the session bus answers GetServerInformation, and not determined when
// there is no bus or no server (or it gives no answer in time); a request
// for authorization is granted exactly when a server answers.
//
// The service always shows a notification, whatever the application's
// state, so `willPresentNotification` is never called.
//
// The session bus is the one sd-bus finds: DBUS_SESSION_BUS_ADDRESS, else
// $XDG_RUNTIME_DIR/bus; none is started on demand. When the bus goes away
// the process lives on: posts fail until a bus can be reached again, and
// the next post connects afresh.
class DesktopNotificationCenter final : public NotificationCenter {
 public:
  struct Options {
    // The application name the service shows.
    std::string applicationName;
    // How long to wait for GetServerInformation's answer to a settings or
    // authorization question; the D-Bus default.
    std::chrono::milliseconds serverAnswerTimeout{25000};
    // How long a post waits for the server's reply to Notify (and to the
    // questions asked of a new server before its first post).
    std::chrono::milliseconds notifyReplyTimeout{3000};
    // How many notifications that the server has not closed are kept
    // clickable.
    std::size_t shownCapacity = 1000;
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
