#include "notifications_helper/notification_manager.hpp"

#include "notifications_helper/command_line_framer.hpp"
#include "notifications_helper/fifo_path.hpp"
#include "notifications_helper/json_line.hpp"
#include "notifications_helper/owned_fifo.hpp"
#include "notifications_helper/status_word.hpp"
#include "platform/dispatch/queue.hpp"
#include "platform/dispatch/timer_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace notifications_helper {

using foundation::JSONValue;
namespace un = user_notifications;

namespace {

constexpr char kEmailCategory[] = "EMAIL_CATEGORY";
constexpr char kOpenAction[] = "OPEN_ACTION";
constexpr char kOpenNewPanelAction[] = "OPEN_NEW_PANEL_ACTION";
constexpr std::size_t kReadChunk = 4095;

std::optional<std::string> stringValue(const JSONValue& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Any JSON value but null.
std::optional<JSONValue> presentValue(const JSONValue& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  return *it;
}

}  // namespace

void endProcess(int status) {
  // Every line goes out under the stream's lock and is flushed before the
  // lock is let go, so while nobody holds it nothing is left to write. A
  // writer that holds it may be blocked for good on a reader that no longer
  // reads; its line is waited for a while, then left unfinished.
  const auto deadline = std::chrono::steady_clock::now() + kOutputGrace;
  while (ftrylockfile(stdout) != 0) {
    if (std::chrono::steady_clock::now() >= deadline) std::_Exit(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fflush(stdout);
  std::_Exit(status);
}

NotificationManager::NotificationManager(Private, un::NotificationCenter& center, std::FILE* output)
    : center_(center), output_(output) {}

std::shared_ptr<NotificationManager> NotificationManager::create(un::NotificationCenter& center, std::FILE* output) {
  auto manager = std::make_shared<NotificationManager>(Private{}, center, output);
  center.setDelegate(manager);
  return manager;
}

NotificationManager::PendingNotifications NotificationManager::pendingNotifications() const {
  std::lock_guard lock(pendingMutex_);
  return pendingNotifications_;
}

void NotificationManager::setPendingNotifications(PendingNotifications table) {
  std::lock_guard lock(pendingMutex_);
  pendingNotifications_ = std::move(table);
}

int NotificationManager::pipeFd() const { return pipeFd_; }

void NotificationManager::setPipeFd(int fd) { pipeFd_ = fd; }

void NotificationManager::startDaemon() {
  // Taken before the FIFO exists: a parent may end as soon as it sees the
  // FIFO, and the watch must compare with the parent the daemon had, not
  // with whoever took it over.
  const pid_t parent = ::getppid();

  ::unlink(kFifoPath);
  if (::mkfifo(kFifoPath, 0600) != 0) endProcess(1);

  // Another user could have put a link or a file of theirs at the path
  // between our mkfifo and open: open no link, and accept only our own FIFO.
  const int fd = ::open(kFifoPath, O_RDWR | O_NOFOLLOW);
  if (fd < 0) endProcess(1);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    endProcess(1);
  }
  rememberOwnedFifo(info.st_dev, info.st_ino);
  setPipeFd(fd);

  auto queue = dispatch::Queue::createSerial("com.tovanu.app.helper.pipe");
  auto reader = dispatch::ReadSource::create(fd, queue);
  if (!reader) {
    ::close(fd);
    endProcess(1);
  }
  auto framer = std::make_shared<CommandLineFramer>();
  reader->setEventHandler([self = shared_from_this(), framer] { self->readCommands(*framer); });
  reader->resume();
  reader_ = reader;

  auto parentWatch = dispatch::TimerSource::create(queue);
  parentWatch->setTimer(std::chrono::seconds(2), std::chrono::seconds(2), std::chrono::milliseconds(500));
  parentWatch->setEventHandler([self = shared_from_this(), parent] {
    if (::getppid() == parent) return;
    self->cleanup();
    endProcess(0);
  });
  parentWatch->resume();

  dispatch::runMain();
}

void NotificationManager::readCommands(CommandLineFramer& framer) {
  char bytes[kReadChunk];
  const ssize_t count = ::read(pipeFd_, bytes, sizeof bytes);
  if (count < 1) return;
  framer.feed(std::string_view(bytes, static_cast<std::size_t>(count)), [this](JSONValue&& command) {
    dispatch::Queue::main().async(
        [self = shared_from_this(), command = std::move(command)] { self->handleCommand(command); });
  });
}

void NotificationManager::cleanup() {
  // The reader must have let go of the descriptor before it is closed.
  if (reader_) reader_->cancelAndWait();
  // A later run may have put its own FIFO at the path meanwhile. The path
  // is looked at while our descriptor still holds our FIFO, so that no new
  // file can have been given its inode number.
  removeOwnedFifo();
  if (const int fd = pipeFd_.load(); fd > 0) {
    ::close(fd);
    pipeFd_ = 0;
  }
}

void NotificationManager::handleCommand(const JSONValue& command) {
  const auto name = stringValue(command, "command");
  if (!name) return;
  if (*name == "SHOW_NOTIFICATION") {
    const auto notificationId = stringValue(command, "id");
    if (!notificationId) return;
    showNotification(*notificationId, stringValue(command, "title"), stringValue(command, "subtitle"),
                     stringValue(command, "body"), presentValue(command, "accountId"),
                     presentValue(command, "messageId"));
  } else if (*name == "CHECK_PERMISSION") {
    checkPermissionWithCompletion([self = shared_from_this()](std::string word) {
      self->sendResponse(JSONValue{{"command", "CHECK_PERMISSION"}, {"status", std::move(word)}});
    });
  } else if (*name == "REQUEST_PERMISSION") {
    requestPermissionWithCompletion([self = shared_from_this()](bool granted) {
      self->sendResponse(JSONValue{{"command", "REQUEST_PERMISSION"}, {"granted", granted}});
    });
  } else if (*name == "SHUTDOWN") {
    // A notification posted just before must not be lost with the process.
    waitForPosts(kShutdownPostGrace);
    cleanup();
    endProcess(0);
  }
}

void NotificationManager::sendResponse(const JSONValue& object) {
  const auto text = jsonLine(object);
  if (!text) return;
  // The line and its flush happen under the stream's lock, so lines written
  // from the service's threads never interleave, however long they are. A
  // reader that has gone makes the write fail; the line is dropped.
  flockfile(output_);
  std::fwrite(text->data(), 1, text->size(), output_);
  std::fflush(output_);
  clearerr(output_);
  funlockfile(output_);
}

void NotificationManager::checkPermissionWithCompletion(std::function<void(std::string)> completion) {
  center_.getNotificationSettings([completion = std::move(completion)](un::NotificationSettings settings) {
    completion(statusWord(settings.authorizationStatus));
  });
}

void NotificationManager::requestPermissionWithCompletion(std::function<void(bool)> completion) {
  center_.requestAuthorizationWithOptions(
      un::AuthorizationOptionBadge | un::AuthorizationOptionSound | un::AuthorizationOptionAlert,
      [completion = std::move(completion)](bool granted, std::optional<un::Error>) { completion(granted); });
}

void NotificationManager::showNotification(const std::string& notificationId, const std::optional<std::string>& title,
                                           const std::optional<std::string>& subtitle,
                                           const std::optional<std::string>& body,
                                           const std::optional<JSONValue>& accountId,
                                           const std::optional<JSONValue>& messageId) {
  un::MutableNotificationContent content;
  content.title = title.value_or("");
  if (subtitle && !subtitle->empty()) content.subtitle = *subtitle;
  content.body = body.value_or("");
  content.sound = un::NotificationSound::defaultSound();
  if (accountId && messageId) {
    content.userInfo = JSONValue{{"accountId", *accountId}, {"messageId", *messageId}};
    std::lock_guard lock(pendingMutex_);
    pendingNotifications_[notificationId] = PendingNotification{*accountId, *messageId};
  }

  auto open = un::NotificationAction::actionWithIdentifier(kOpenAction, "Open", un::NotificationActionOptionForeground);
  auto openNewPanel = un::NotificationAction::actionWithIdentifier(kOpenNewPanelAction, "Open in New Panel",
                                                                   un::NotificationActionOptionForeground);
  auto category = un::NotificationCategory::categoryWithIdentifier(kEmailCategory,
                                                                   {std::move(open), std::move(openNewPanel)}, {}, 0);
  center_.setNotificationCategories({std::move(category)});
  content.categoryIdentifier = kEmailCategory;

  auto request = un::NotificationRequest::requestWithIdentifier(notificationId, std::move(content));
  {
    std::lock_guard lock(posts_->mutex);
    ++posts_->inFlight;
  }
  // The error is not looked at; the call only tells that the post is done.
  center_.addNotificationRequest(std::move(request), [posts = posts_](std::optional<un::Error>) {
    std::lock_guard lock(posts->mutex);
    --posts->inFlight;
    posts->done.notify_all();
  });
}

bool NotificationManager::waitForPosts(std::chrono::milliseconds timeout) {
  std::unique_lock lock(posts_->mutex);
  return posts_->done.wait_for(lock, timeout, [this] { return posts_->inFlight == 0; });
}

void NotificationManager::didReceiveNotificationResponse(un::NotificationCenter&,
                                                         const un::NotificationResponse& response,
                                                         std::function<void()> completionHandler) {
  const auto& request = response.notification.request;
  const std::string& action = response.actionIdentifier;
  const char* event = nullptr;
  if (action == un::NotificationDefaultActionIdentifier || action == kOpenAction) {
    event = "NOTIFICATION_CLICKED";
  } else if (action == kOpenNewPanelAction) {
    event = "NOTIFICATION_CLICKED_NEW_PANEL";
  }
  if (event != nullptr) {
    const JSONValue& userInfo = request.content.userInfo;
    const auto accountId = userInfo.is_object() ? presentValue(userInfo, "accountId") : std::nullopt;
    const auto messageId = userInfo.is_object() ? presentValue(userInfo, "messageId") : std::nullopt;
    if (accountId && messageId) {
      sendResponse(JSONValue{
          {"event", event}, {"id", request.identifier}, {"accountId", *accountId}, {"messageId", *messageId}});
      std::lock_guard lock(pendingMutex_);
      pendingNotifications_.erase(request.identifier);
    }
  }
  if (completionHandler) completionHandler();
}

void NotificationManager::willPresentNotification(
    un::NotificationCenter&, const un::Notification&,
    std::function<void(un::NotificationPresentationOptions)> completionHandler) {
  if (completionHandler) {
    completionHandler(un::NotificationPresentationOptionSound | un::NotificationPresentationOptionAlert);
  }
}

}  // namespace notifications_helper
