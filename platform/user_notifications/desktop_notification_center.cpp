#include "platform/user_notifications/desktop_notification_center.hpp"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace user_notifications {
namespace {

constexpr const char* kServiceName = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr const char* kServiceInterface = "org.freedesktop.Notifications";

// The service's key for a click on the notification itself.
constexpr const char* kDefaultActionKey = "default";
// Servers do not show the default action as a button; libnotify wants a
// label all the same.
constexpr const char* kDefaultActionLabel = "Open";
constexpr const char* kDefaultSoundName = "message-new-email";

// The service's category for a request's category identifier, where the
// service has one.
const char* serviceCategory(const std::string& categoryIdentifier) {
  if (categoryIdentifier == "EMAIL_CATEGORY") return "email.arrived";
  return nullptr;
}

std::string bodyText(const NotificationContent& content) {
  if (content.subtitle.empty()) return content.body;
  if (content.body.empty()) return content.subtitle;
  return content.subtitle + "\n" + content.body;
}

Error errorFrom(const GError* error) {
  if (error == nullptr) return Error{0, "unknown failure"};
  return Error{error->code, error->message};
}

}  // namespace

class DesktopNotificationCenter::Service {
 public:
  Service(DesktopNotificationCenter& owner, Options options)
      : owner_(owner),
        options_(std::move(options)),
        context_(g_main_context_new()),
        loop_(g_main_loop_new(context_, FALSE)) {
    thread_ = std::thread([this] { run(); });
  }

  ~Service() {
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  // Ends the service thread. Tasks still waiting are dropped; the wake-ups
  // left on the context are never dispatched again.
  void stop() {
    post([this] { g_main_loop_quit(loop_); });
    thread_.join();
    std::lock_guard lock(mutex_);
    tasks_.clear();
  }

  // Runs `task` on the service thread, after every task posted before it.
  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    GSource* wake = g_idle_source_new();
    g_source_set_callback(wake, &Service::runTasks, this, nullptr);
    g_source_attach(wake, context_);
    g_source_unref(wake);
  }

  void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
  }

  // On the service thread: asks the server for its information and calls
  // `answered` with whether it answered.
  void askServer(std::function<void(bool answered, const GError* error)> answered) {
    GError* error = nullptr;
    GDBusConnection* bus = sessionBus(&error);
    if (bus == nullptr) {
      answered(false, error);
      g_error_free(error);
      return;
    }
    auto* pending = new std::function<void(bool, const GError*)>(std::move(answered));
    g_dbus_connection_call(
        bus, kServiceName, kServicePath, kServiceInterface, "GetServerInformation", nullptr, G_VARIANT_TYPE("(ssss)"),
        G_DBUS_CALL_FLAGS_NONE,
        static_cast<gint>(std::min<std::chrono::milliseconds::rep>(options_.serverAnswerTimeout.count(), G_MAXINT)),
        nullptr, &Service::onServerInformation, pending);
  }

  void setCategories(std::vector<NotificationCategory> categories) { categories_ = std::move(categories); }

  // On the service thread: shows `request` and calls `done` with the
  // outcome.
  void show(NotificationRequest request, std::function<void(std::optional<Error>)> done) {
    if (libnotifyConnected_ && waiting_.empty()) {
      done(showNow(std::move(request), categories_));
      return;
    }
    // When libnotify first connects it asks the server for its information
    // and waits for the answer, holding up this thread. Ask first without
    // waiting, so that a server that does not answer holds up nothing;
    // requests made meanwhile wait in order behind the question.
    waiting_.push_back(Waiting{std::move(request), categories_, std::move(done)});
    if (asking_) return;
    asking_ = true;
    askServer([this](bool answered, const GError* error) {
      asking_ = false;
      std::deque<Waiting> waiting;
      waiting.swap(waiting_);
      for (auto& entry : waiting) {
        if (answered) {
          entry.done(showNow(std::move(entry.request), entry.categories));
        } else {
          entry.done(errorFrom(error));
        }
      }
    });
  }

 private:
  struct Shown {
    NotifyNotification* notification;
    NotificationRequest request;
  };
  struct Waiting {
    NotificationRequest request;
    std::vector<NotificationCategory> categories;  // as registered when it was made
    std::function<void(std::optional<Error>)> done;
  };

  std::optional<Error> showNow(NotificationRequest request, const std::vector<NotificationCategory>& categories) {
    GError* error = nullptr;
    if (sessionBus(&error) == nullptr) {
      const Error failure = errorFrom(error);
      g_error_free(error);
      return failure;
    }
    const NotificationContent& content = request.content;
    const std::string body = bodyText(content);
    auto shown = shown_.find(request.identifier);
    const bool replacing = shown != shown_.end();
    NotifyNotification* notification = nullptr;
    if (replacing) {
      // The same object carries the service's id, so the service replaces
      // what it shows instead of adding a second notification.
      notification = shown->second.notification;
      // Set directly: updating refuses an empty summary.
      g_object_set(notification, "summary", content.title.c_str(), "body", body.c_str(), nullptr);
      notify_notification_clear_hints(notification);
      notify_notification_clear_actions(notification);
    } else {
      notification = notify_notification_new(content.title.c_str(), body.c_str(), nullptr);
      g_signal_connect(notification, "closed", G_CALLBACK(&Service::onClosed), this);
    }
    if (const char* category = serviceCategory(content.categoryIdentifier)) {
      notify_notification_set_category(notification, category);
    }
    if (content.sound) {
      const std::string& name =
          *content.sound == NotificationSound::defaultSound() ? std::string(kDefaultSoundName) : content.sound->name;
      notify_notification_set_hint_string(notification, "sound-name", name.c_str());
    }
    notify_notification_add_action(notification, kDefaultActionKey, kDefaultActionLabel, &Service::onAction, this,
                                   nullptr);
    for (const auto& category : categories) {
      if (category.identifier != content.categoryIdentifier) continue;
      for (const auto& action : category.actions) {
        notify_notification_add_action(notification, action.identifier.c_str(), action.title.c_str(),
                                       &Service::onAction, this, nullptr);
      }
    }

    if (!notify_notification_show(notification, &error)) {
      const Error failure = errorFrom(error);
      g_error_free(error);
      // A replacement that failed leaves the notification shown before it
      // in place, with its own request.
      if (!replacing) g_object_unref(notification);
      return failure;
    }
    if (replacing) {
      shown->second.request = std::move(request);
    } else {
      std::string identifier = request.identifier;
      shown_.emplace(std::move(identifier), Shown{notification, std::move(request)});
    }
    libnotifyConnected_ = true;
    return std::nullopt;
  }

  void run() {
    g_main_context_push_thread_default(context_);
    if (!notify_is_initted()) notify_init(options_.applicationName.c_str());
    g_main_loop_run(loop_);
    forgetAll();
    g_main_context_pop_thread_default(context_);
  }

  static gboolean runTasks(gpointer data) {
    auto& self = *static_cast<Service*>(data);
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard lock(self.mutex_);
      tasks.swap(self.tasks_);
    }
    for (auto& task : tasks) task();
    return G_SOURCE_REMOVE;
  }

  // The session bus, connected on first use. The connection is shared with
  // libnotify; the process must outlive the bus, so it is told not to end
  // the process when the bus goes away.
  GDBusConnection* sessionBus(GError** error) {
    if (bus_ != nullptr && g_dbus_connection_is_closed(bus_)) g_clear_object(&bus_);
    if (bus_ == nullptr) {
      bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error);
      if (bus_ != nullptr) g_dbus_connection_set_exit_on_close(bus_, FALSE);
    }
    return bus_;
  }

  static void onServerInformation(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::function<void(bool, const GError*)>> answered(
        static_cast<std::function<void(bool, const GError*)>*>(data));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (reply != nullptr) {
      g_variant_unref(reply);
      (*answered)(true, nullptr);
      return;
    }
    (*answered)(false, error);
    g_error_free(error);
  }

  std::map<std::string, Shown>::iterator find(NotifyNotification* notification) {
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
      if (it->second.notification == notification) return it;
    }
    return shown_.end();
  }

  static void onAction(NotifyNotification* notification, char* action, gpointer data) {
    auto& self = *static_cast<Service*>(data);
    auto shown = self.find(notification);
    if (shown == self.shown_.end()) return;
    std::shared_ptr<NotificationCenterDelegate> delegate;
    {
      std::lock_guard lock(self.mutex_);
      delegate = self.delegate_.lock();
    }
    if (!delegate) return;
    const std::string_view key = action;
    NotificationResponse response{
        Notification{shown->second.request},
        key == kDefaultActionKey ? std::string(NotificationDefaultActionIdentifier) : std::string(key)};
    delegate->didReceiveNotificationResponse(self.owner_, response, [] {});
  }

  static void onClosed(NotifyNotification* notification, gpointer data) {
    auto& self = *static_cast<Service*>(data);
    auto shown = self.find(notification);
    if (shown == self.shown_.end()) return;
    self.shown_.erase(shown);
    // The object is in the middle of telling of its closing: let it go
    // afterwards.
    g_signal_handlers_disconnect_by_data(notification, data);
    self.post([notification] { g_object_unref(notification); });
  }

  void forgetAll() {
    for (auto& [identifier, shown] : shown_) {
      g_signal_handlers_disconnect_by_data(shown.notification, this);
      g_object_unref(shown.notification);
    }
    shown_.clear();
    g_clear_object(&bus_);
  }

  DesktopNotificationCenter& owner_;
  const Options options_;
  GMainContext* context_;
  GMainLoop* loop_;
  std::thread thread_;

  std::mutex mutex_;  // guards tasks_ and delegate_
  std::deque<std::function<void()>> tasks_;
  std::weak_ptr<NotificationCenterDelegate> delegate_;

  // Touched on the service thread only.
  GDBusConnection* bus_ = nullptr;
  bool libnotifyConnected_ = false;
  bool asking_ = false;
  std::deque<Waiting> waiting_;
  std::vector<NotificationCategory> categories_;
  std::map<std::string, Shown> shown_;
};

DesktopNotificationCenter::DesktopNotificationCenter(Options options)
    : service_(std::make_unique<Service>(*this, std::move(options))) {}

DesktopNotificationCenter::~DesktopNotificationCenter() { service_->stop(); }

void DesktopNotificationCenter::setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) {
  service_->setDelegate(std::move(delegate));
}

void DesktopNotificationCenter::getNotificationSettings(std::function<void(NotificationSettings)> completionHandler) {
  service_->post([service = service_.get(), completionHandler = std::move(completionHandler)]() mutable {
    service->askServer([completionHandler = std::move(completionHandler)](bool answered, const GError*) {
      if (completionHandler) {
        completionHandler(
            NotificationSettings{answered ? AuthorizationStatusAuthorized : AuthorizationStatusNotDetermined});
      }
    });
  });
}

void DesktopNotificationCenter::requestAuthorizationWithOptions(
    AuthorizationOptions, std::function<void(bool, std::optional<Error>)> completionHandler) {
  // The service asks the user nothing: whatever it shows, it shows.
  service_->post([service = service_.get(), completionHandler = std::move(completionHandler)]() mutable {
    service->askServer([completionHandler = std::move(completionHandler)](bool answered, const GError* error) {
      if (!completionHandler) return;
      if (answered) {
        completionHandler(true, std::nullopt);
      } else {
        completionHandler(false, errorFrom(error));
      }
    });
  });
}

void DesktopNotificationCenter::setNotificationCategories(std::vector<NotificationCategory> categories) {
  service_->post([service = service_.get(), categories = std::move(categories)]() mutable {
    service->setCategories(std::move(categories));
  });
}

void DesktopNotificationCenter::addNotificationRequest(NotificationRequest request,
                                                       std::function<void(std::optional<Error>)> completionHandler) {
  service_->post([service = service_.get(), request = std::move(request),
                  completionHandler = std::move(completionHandler)]() mutable {
    service->show(std::move(request), [completionHandler = std::move(completionHandler)](std::optional<Error> error) {
      if (completionHandler) completionHandler(std::move(error));
    });
  });
}

NotificationCenter& NotificationCenter::currentNotificationCenter() {
  // Never destroyed: completion handlers and delegate callbacks may still
  // run on the service thread while the process ends.
  static DesktopNotificationCenter* const center = [] {
    DesktopNotificationCenter::Options options;
    options.applicationName = program_invocation_short_name;
    return new DesktopNotificationCenter(std::move(options));
  }();
  return *center;
}

}  // namespace user_notifications
