/*
 * Plain value types that travel between the application, the center and its delegate. Content sits
 * in a request, the request in a notification, and the notification in a response beside the
 * chosen action, so a response brings the posted user info back. The option types are all aliases
 * of `unsigned`, so the compiler lets one be passed for another.
 */
#pragma once

#include "platform/foundation/json.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace user_notifications {

using JSONValue = foundation::JSONValue;

// Authorization status values as the service reports them.
using AuthorizationStatus = long;
// These are distinct values, not bits: compare with ==, since Provisional (3) contains the bits of
// both Denied (1) and Authorized (2).
constexpr AuthorizationStatus AuthorizationStatusNotDetermined = 0;
constexpr AuthorizationStatus AuthorizationStatusDenied = 1;
constexpr AuthorizationStatus AuthorizationStatusAuthorized = 2;
constexpr AuthorizationStatus AuthorizationStatusProvisional = 3;

using AuthorizationOptions = unsigned;
// Single bits, to be combined with |: badge, sound and alert together are 7.
constexpr AuthorizationOptions AuthorizationOptionBadge = 1;
constexpr AuthorizationOptions AuthorizationOptionSound = 2;
constexpr AuthorizationOptions AuthorizationOptionAlert = 4;

using NotificationActionOptions = unsigned;
constexpr NotificationActionOptions NotificationActionOptionForeground = 4;

using NotificationCategoryOptions = unsigned;

using NotificationPresentationOptions = unsigned;
// Bits as well: sound and alert together are 6.
constexpr NotificationPresentationOptions NotificationPresentationOptionSound = 2;
constexpr NotificationPresentationOptions NotificationPresentationOptionAlert = 4;

// The action identifier of a click on the notification itself, and of its
// dismissal.
inline constexpr std::string_view NotificationDefaultActionIdentifier = "UNNotificationDefaultActionIdentifier";
inline constexpr std::string_view NotificationDismissActionIdentifier = "UNNotificationDismissActionIdentifier";

struct NotificationSettings {
  AuthorizationStatus authorizationStatus = AuthorizationStatusNotDetermined;
};

struct Error {
  // Zero is merely the default; where an `std::optional<Error>` is passed, failure is told by its
  // presence, not by this code.
  long code = 0;
  std::string description;
};

struct NotificationSound {
  std::string name;
  static NotificationSound defaultSound() { return {"default"}; }
  // Sounds are equal when their names are, so any sound named "default" equals `defaultSound()`.
  bool operator==(const NotificationSound&) const = default;
};

struct NotificationAction {
  std::string identifier;
  std::string title;
  NotificationActionOptions options = 0;

  static NotificationAction actionWithIdentifier(std::string identifier, std::string title,
                                                 NotificationActionOptions options) {
    // Members are filled by position, so their declaration order matters; swapping the two strings
    // would still compile.
    return {std::move(identifier), std::move(title), options};
  }
  bool operator==(const NotificationAction&) const = default;
};

struct NotificationCategory {
  std::string identifier;
  std::vector<NotificationAction> actions;
  std::vector<std::string> intentIdentifiers;
  NotificationCategoryOptions options = 0;

  static NotificationCategory categoryWithIdentifier(std::string identifier, std::vector<NotificationAction> actions,
                                                     std::vector<std::string> intentIdentifiers,
                                                     NotificationCategoryOptions options) {
    return {std::move(identifier), std::move(actions), std::move(intentIdentifiers), options};
  }
  // Compares member by member, with order counting in both lists: actions {a, b} and {b, a} make
  // unequal categories.
  bool operator==(const NotificationCategory&) const = default;
};

// What a notification shows. Empty strings are absent texts; `userInfo` is
// an object, empty when the notification carries none.
struct NotificationContent {
  std::string title;
  std::string subtitle;
  std::string body;
  std::optional<NotificationSound> sound;
  // The initializer keeps this an object even when nobody sets it.
  JSONValue userInfo = JSONValue::object();
  std::string categoryIdentifier;
};
using MutableNotificationContent = NotificationContent;

// A request without a trigger: the notification is delivered at once.
struct NotificationRequest {
  std::string identifier;
  NotificationContent content;

  static NotificationRequest requestWithIdentifier(std::string identifier, NotificationContent content) {
    return {std::move(identifier), std::move(content)};
  }
};

struct Notification {
  NotificationRequest request;
};

struct NotificationResponse {
  Notification notification;
  // An owned string, so the response does not depend on the lifetime of the text it was made from.
  std::string actionIdentifier;
};

}  // namespace user_notifications
