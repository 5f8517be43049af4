#pragma once

#include "platform/dispatch/read_source.hpp"
#include "platform/foundation/json.hpp"
#include "platform/user_notifications/notification_center.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace notifications_helper {

// The helper's one object: it owns the command FIFO while the daemon runs,
// carries out commands, posts notifications, writes responses and click
// events, and is the notification center's delegate. Shared: the FIFO
// reader, the parent watch and pending permission callbacks hold it too.
class NotificationManager : public user_notifications::NotificationCenterDelegate,
                            public std::enable_shared_from_this<NotificationManager> {
 public:
  using JSONValue = foundation::JSONValue;

  // What a click event echoes for a notification that was posted with both
  // ids.
  struct PendingNotification {
    JSONValue accountId;
    JSONValue messageId;
    bool operator==(const PendingNotification&) const = default;
  };
  using PendingNotifications = std::map<std::string, PendingNotification>;

  // Creates the manager and makes it the delegate of `center`. Responses and
  // events are written to `output` (standard output in the program).
  static std::shared_ptr<NotificationManager> create(user_notifications::NotificationCenter& center,
                                                     std::FILE* output = stdout);

  PendingNotifications pendingNotifications() const;
  void setPendingNotifications(PendingNotifications table);
  int pipeFd() const;
  void setPipeFd(int fd);

  // Creates the FIFO, its reader and the parent watch, then runs the main
  // run loop. Every end of the daemon is a process exit.
  [[noreturn]] void startDaemon();

  // Deletes the FIFO path while it still names the FIFO this process made,
  // and closes the FIFO descriptor, if one is open.
  void cleanup();

  // Carries out one command object (on the main thread).
  void handleCommand(const JSONValue& command);

  // Writes `object` as one JSON line and flushes.
  void sendResponse(const JSONValue& object);

  void checkPermissionWithCompletion(std::function<void(std::string statusWord)> completion);
  void requestPermissionWithCompletion(std::function<void(bool granted)> completion);

  void showNotification(const std::string& notificationId, const std::optional<std::string>& title,
                        const std::optional<std::string>& subtitle, const std::optional<std::string>& body,
                        const std::optional<JSONValue>& accountId, const std::optional<JSONValue>& messageId);

  // How long SHUTDOWN lets posts already handed to the center reach the
  // service before the process ends.
  static constexpr std::chrono::milliseconds kShutdownPostGrace{1000};

  // Waits at most `timeout` until the center has finished every post
  // handed to it; true when it has.
  bool waitForPosts(std::chrono::milliseconds timeout);

  // The center's delegate callbacks.
  void didReceiveNotificationResponse(user_notifications::NotificationCenter& center,
                                      const user_notifications::NotificationResponse& response,
                                      std::function<void()> completionHandler) override;
  void willPresentNotification(
      user_notifications::NotificationCenter& center, const user_notifications::Notification& notification,
      std::function<void(user_notifications::NotificationPresentationOptions)> completionHandler) override;

  struct Private {};
  NotificationManager(Private, user_notifications::NotificationCenter& center, std::FILE* output);

 private:
  // Reads what the FIFO holds and hands each command to the main queue.
  void readCommands(class CommandLineFramer& framer);

  user_notifications::NotificationCenter& center_;
  std::FILE* output_;

  // Written on the main thread, changed by clicks on the service's thread.
  mutable std::mutex pendingMutex_;
  PendingNotifications pendingNotifications_;

  // Set on the main thread, read by the FIFO reader, cleared by whichever
  // thread ends the daemon.
  std::atomic<int> pipeFd_{0};

  // The FIFO reader, stopped before its descriptor is closed.
  std::shared_ptr<dispatch::ReadSource> reader_;

  // Posts handed to the center whose completion has not come yet. Shared
  // with the completions, which may come after the manager has gone.
  struct Posts {
    std::mutex mutex;
    std::condition_variable done;
    std::size_t inFlight = 0;
  };
  std::shared_ptr<Posts> posts_ = std::make_shared<Posts>();
};

// How long the end of the process waits for a line that another thread is
// writing to standard output.
inline constexpr std::chrono::milliseconds kOutputGrace{1000};

// Ends the process with `status` at once. The queues' threads run until the
// very end, so the process leaves without running static destructors under
// them. A line that another thread is writing to standard output is given
// `kOutputGrace` to go out whole; a reader that has stopped reading does
// not keep the process from ending.
[[noreturn]] void endProcess(int status);

}  // namespace notifications_helper
