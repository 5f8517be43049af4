/*
 * Turns the status into a word that `runCheck` also compares: changing "granted" or "denied" here
 * would change its exit status.
 */
#include "notifications_helper/status_word.hpp"

namespace notifications_helper {

std::string statusWord(user_notifications::AuthorizationStatus status) {
  using namespace user_notifications;
  switch (status) {
    case AuthorizationStatusNotDetermined:
      return "notDetermined";
    case AuthorizationStatusDenied:
      return "denied";
    case AuthorizationStatusAuthorized:
      return "granted";
    case AuthorizationStatusProvisional:
      return "provisional";
    // Keeps a value without a case above from returning nothing.
    default:
      return "unknown";
  }
}

}  // namespace notifications_helper
