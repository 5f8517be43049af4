#include "platform/user_notifications/desktop_notification_center.hpp"

#include "platform/user_notifications/shown_notifications.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace user_notifications {
namespace {

constexpr const char* kServiceName = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr const char* kServiceInterface = "org.freedesktop.Notifications";

// The service's key for a click on the notification itself.
constexpr const char* kDefaultActionKey = "default";
constexpr const char* kDefaultSoundName = "message-new-email";

// Servers that list the default action in their action menu beside the
// others, by the name they give in GetServerInformation.
constexpr std::string_view kServersListingTheDefaultAction[] = {"dunst"};

std::string escaped(const std::string& text) {
  gchar* escapedText = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string out(escapedText);
  g_free(escapedText);
  return out;
}

std::string bodyText(const NotificationContent& content, bool markup) {
  const std::string subtitle = markup ? escaped(content.subtitle) : content.subtitle;
  const std::string body = markup ? escaped(content.body) : content.body;
  if (subtitle.empty()) return body;
  if (body.empty()) return subtitle;
  return subtitle + "\n" + body;
}

Error errorFrom(const GError* error) {
  if (error == nullptr) return Error{0, "unknown failure"};
  return Error{error->code, error->message};
}

// The reply to a call, or why there is none.
struct Reply {
  GDBusMessage* message = nullptr;  // a method return; null on failure
  GError* error = nullptr;          // set on failure

  GVariant* body() const { return g_dbus_message_get_body(message); }
  std::string sender() const {
    const gchar* name = g_dbus_message_get_sender(message);
    return name != nullptr ? name : "";
  }
};

}  // namespace

class DesktopNotificationCenter::Service {
 public:
  Service(DesktopNotificationCenter& center, Options options)
      : center_(center),
        options_(std::move(options)),
        shown_(options_.shownCapacity),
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
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      wake = tasks_.empty();
      tasks_.push_back(std::move(task));
    }
    // One wake-up runs every task queued until it is dispatched. Never run
    // here and now: a task that posts another must not run it nested.
    if (!wake) return;
    GSource* source = g_idle_source_new();
    g_source_set_callback(source, &Service::runTasks, this, nullptr);
    g_source_attach(source, context_);
    g_source_unref(source);
  }

  void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
  }

  // On the service thread: asks the server for its information and calls
  // `answered` with whether it answered.
  void askServer(std::function<void(bool answered, const GError* error)> answered) {
    call("GetServerInformation", nullptr, options_.serverAnswerTimeout,
         [answered = std::move(answered)](const Reply& reply) { answered(reply.message != nullptr, reply.error); });
  }

  // Registering the same categories again, as is done before every post,
  // changes nothing.
  void setCategories(std::vector<NotificationCategory> categories) {
    if (*categories_ == categories) return;
    categories_ = std::make_shared<const std::vector<NotificationCategory>>(std::move(categories));
  }

  // On the service thread: shows `request` and calls `done` with the
  // outcome once the server has replied (or has not in time).
  void show(NotificationRequest request, std::function<void(std::optional<Error>)> done) {
    waiting_.push_back(Waiting{std::move(request), categories_, std::move(done)});
    sendWaiting();
  }

 private:
  struct Waiting {
    NotificationRequest request;
    std::shared_ptr<const std::vector<NotificationCategory>> categories;  // as registered when it was made
    std::function<void(std::optional<Error>)> done;
  };

  // What a server's first answers say about how to speak to it.
  struct ServerTraits {
    std::string server;  // its unique bus name; empty when it did not answer
    bool bodyMarkup = false;
    bool listsDefaultAction = false;
  };

  using ReplyHandler = std::function<void(const Reply&)>;

  // Calls `method` on the notification service; `handler` runs on the
  // service thread with the reply, or with the error when there is none
  // within `timeout`.
  //
  // The reply times are kept here rather than by GDBus: GDBus gives every
  // call a timer of its own on this thread's loop, and the loop looks at
  // each of them every time it runs, so many posts in flight would cost in
  // proportion to their number, each. One check a quarter of a second
  // while calls are in flight cancels those out of time. Calls due in the
  // same quarter of a second share one cancellable, made once for them.
  void call(const char* method, GVariant* parameters, std::chrono::milliseconds timeout, ReplyHandler handler) {
    GError* error = nullptr;
    GDBusConnection* bus = connection(&error);
    if (bus == nullptr) {
      if (parameters != nullptr) g_variant_unref(g_variant_ref_sink(parameters));
      handler(Reply{nullptr, error});
      g_error_free(error);
      return;
    }
    GDBusMessage* message = g_dbus_message_new_method_call(kServiceName, kServicePath, kServiceInterface, method);
    if (parameters != nullptr) g_dbus_message_set_body(message, parameters);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto* pending = new PendingCall{this, std::move(handler), cancellableFor(deadline), {}, false};
    pending->deadline = deadlines_.emplace(deadline, pending);
    watchDeadlines();
    g_dbus_connection_send_message_with_reply(bus, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, G_MAXINT, nullptr,
                                              pending->cancellable, &Service::onReply, pending);
    g_object_unref(message);
  }

  struct PendingCall;
  using Deadlines = std::multimap<std::chrono::steady_clock::time_point, PendingCall*>;

  struct PendingCall {
    Service* service;
    ReplyHandler handler;
    GCancellable* cancellable;  // its window's
    Deadlines::iterator deadline;
    bool timedOut;
  };

  static void onReply(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingCall> pending(static_cast<PendingCall*>(data));
    Service& self = *pending->service;
    self.deadlines_.erase(pending->deadline);
    Reply reply;
    reply.message = g_dbus_connection_send_message_with_reply_finish(G_DBUS_CONNECTION(source), result, &reply.error);
    if (reply.message != nullptr && g_dbus_message_to_gerror(reply.message, &reply.error)) {
      g_clear_object(&reply.message);
    }
    if (pending->timedOut && reply.message == nullptr) {
      g_clear_error(&reply.error);
      reply.error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_TIMED_OUT, "no reply in time");
    }
    if (!self.stopping_) pending->handler(reply);
    if (reply.message != nullptr) g_object_unref(reply.message);
    if (reply.error != nullptr) g_error_free(reply.error);
  }

  void watchDeadlines() {
    if (deadlineCheck_ != nullptr || deadlines_.empty()) return;
    deadlineCheck_ = g_timeout_source_new(static_cast<guint>(kDeadlineCheck.count()));
    g_source_set_callback(deadlineCheck_, &Service::checkDeadlines, this, nullptr);
    g_source_attach(deadlineCheck_, context_);
  }

  static constexpr std::chrono::milliseconds kDeadlineCheck{250};

  // The window of deadlines that `deadline` falls in: it ends at or after
  // the deadline, so its cancellable is never cancelled early.
  static std::chrono::steady_clock::rep windowOf(std::chrono::steady_clock::time_point deadline) {
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(kDeadlineCheck).count();
    return (deadline.time_since_epoch().count() + step - 1) / step;
  }

  GCancellable* cancellableFor(std::chrono::steady_clock::time_point deadline) {
    auto& cancellable = windows_[windowOf(deadline)];
    if (cancellable == nullptr) cancellable = g_cancellable_new();
    return cancellable;
  }

  void releaseWindows(std::chrono::steady_clock::rep upTo) {
    while (!windows_.empty() && windows_.begin()->first <= upTo) {
      g_cancellable_cancel(windows_.begin()->second);
      g_object_unref(windows_.begin()->second);
      windows_.erase(windows_.begin());
    }
  }

  static gboolean checkDeadlines(gpointer data) {
    auto& self = *static_cast<Service*>(data);
    const auto now = std::chrono::steady_clock::now();
    // Cancelled calls complete later, on this loop, and leave the index then.
    for (auto it = self.deadlines_.begin(); it != self.deadlines_.end() && it->first <= now; ++it) {
      it->second->timedOut = true;
    }
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(kDeadlineCheck).count();
    self.releaseWindows(now.time_since_epoch().count() / step);
    if (!self.deadlines_.empty()) return G_SOURCE_CONTINUE;
    // No call is left to cancel.
    self.releaseWindows(std::numeric_limits<std::chrono::steady_clock::rep>::max());
    g_source_unref(self.deadlineCheck_);
    self.deadlineCheck_ = nullptr;
    return G_SOURCE_REMOVE;
  }

  // Sends the waiting posts, after learning how to speak to a server that
  // has not been asked yet.
  void sendWaiting() {
    if (waiting_.empty() || asking_) return;
    if (!traits_ || traits_->server != owner_) {
      learnTraits();
      return;
    }
    std::deque<Waiting> waiting;
    waiting.swap(waiting_);
    for (auto& entry : waiting) notify(std::move(entry));
  }

  // Asks the server for its capabilities and its name, both at once, then
  // sends what waits. A server that does not answer is spoken to plainly.
  void learnTraits() {
    asking_ = true;
    auto learning = std::make_shared<Learning>();
    call("GetCapabilities", nullptr, options_.notifyReplyTimeout, [this, learning](const Reply& capabilities) {
      if (capabilities.message != nullptr) {
        learning->capabilitiesFrom = capabilities.sender();
        GVariant* body = capabilities.body();
        if (body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE("(as)"))) {
          GVariantIter* names = nullptr;
          g_variant_get(body, "(as)", &names);
          const gchar* name = nullptr;
          while (g_variant_iter_next(names, "&s", &name)) {
            if (std::string_view(name) == "body-markup") learning->traits.bodyMarkup = true;
          }
          g_variant_iter_free(names);
        }
      }
      if (++learning->answers == 2) learnt(std::move(*learning));
    });
    call("GetServerInformation", nullptr, options_.notifyReplyTimeout, [this, learning](const Reply& information) {
      GVariant* body = information.message != nullptr ? information.body() : nullptr;
      if (body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE("(ssss)"))) {
        learning->informationFrom = information.sender();
        const gchar* name = nullptr;
        g_variant_get(body, "(&ssss)", &name, nullptr, nullptr, nullptr);
        learning->traits.listsDefaultAction =
            std::find(std::begin(kServersListingTheDefaultAction), std::end(kServersListingTheDefaultAction), name) !=
            std::end(kServersListingTheDefaultAction);
      }
      if (++learning->answers == 2) learnt(std::move(*learning));
    });
  }

  // The two answers (or failures) of `learnTraits`, as they come in.
  struct Learning {
    ServerTraits traits;
    std::string capabilitiesFrom;
    std::string informationFrom;
    int answers = 0;
  };

  void learnt(Learning learning) {
    ServerTraits traits = std::move(learning.traits);
    traits.server = !learning.capabilitiesFrom.empty() ? learning.capabilitiesFrom : learning.informationFrom;
    // The answers may come before the name watch has told of the owner:
    // the server that answered is the owner.
    if (owner_.empty() && !traits.server.empty()) owner_ = traits.server;
    if (traits.server.empty()) traits.server = owner_;
    traits_ = std::move(traits);
    asking_ = false;
    if (traits_->server == owner_) {
      std::deque<Waiting> waiting;
      waiting.swap(waiting_);
      for (auto& entry : waiting) notify(std::move(entry));
    } else {
      sendWaiting();  // the owner changed meanwhile: ask the new one
    }
  }

  // The actions and hints of a post, the same for every post of one
  // category, sound and server: made once and kept until one of them
  // changes.
  struct Decoration {
    std::shared_ptr<const std::vector<NotificationCategory>> categories;
    std::string categoryIdentifier;
    std::optional<NotificationSound> sound;
    bool listsDefaultAction = false;
    GVariant* actions = nullptr;
    GVariant* hints = nullptr;
  };

  const Decoration& decorationFor(const Waiting& entry) {
    const NotificationContent& content = entry.request.content;
    if (decoration_.actions != nullptr && decoration_.categories == entry.categories &&
        decoration_.categoryIdentifier == content.categoryIdentifier && decoration_.sound == content.sound &&
        decoration_.listsDefaultAction == traits_->listsDefaultAction) {
      return decoration_;
    }
    clearDecoration();
    const NotificationCategory* category = nullptr;
    for (const auto& registered : *entry.categories) {
      if (registered.identifier == content.categoryIdentifier) category = &registered;
    }

    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    const std::string defaultLabel =
        category != nullptr && !category->actions.empty() ? category->actions.front().title : std::string();
    g_variant_builder_add(&actions, "s", kDefaultActionKey);
    g_variant_builder_add(&actions, "s", defaultLabel.c_str());
    if (category != nullptr) {
      for (const auto& action : category->actions) {
        if (traits_->listsDefaultAction && action.title == defaultLabel) continue;
        g_variant_builder_add(&actions, "s", action.identifier.c_str());
        g_variant_builder_add(&actions, "s", action.title.c_str());
      }
    }

    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    if (content.sound) {
      const std::string& name =
          *content.sound == NotificationSound::defaultSound() ? std::string(kDefaultSoundName) : content.sound->name;
      g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string(name.c_str()));
    }

    decoration_.categories = entry.categories;
    decoration_.categoryIdentifier = content.categoryIdentifier;
    decoration_.sound = content.sound;
    decoration_.listsDefaultAction = traits_->listsDefaultAction;
    decoration_.actions = g_variant_ref_sink(g_variant_builder_end(&actions));
    decoration_.hints = g_variant_ref_sink(g_variant_builder_end(&hints));
    return decoration_;
  }

  void clearDecoration() {
    if (decoration_.actions != nullptr) g_variant_unref(decoration_.actions);
    if (decoration_.hints != nullptr) g_variant_unref(decoration_.hints);
    decoration_ = Decoration{};
  }

  void notify(Waiting entry) {
    const NotificationContent& content = entry.request.content;
    const Decoration& decoration = decorationFor(entry);
    const std::string body = bodyText(content, traits_->bodyMarkup);
    const std::uint32_t replaces = shown_.idOf(owner_, entry.request.identifier).value_or(0);
    GVariant* parameters = g_variant_new("(susss@as@a{sv}i)", options_.applicationName.c_str(), replaces, "",
                                         content.title.c_str(), body.c_str(), decoration.actions, decoration.hints, -1);
    call("Notify", parameters, options_.notifyReplyTimeout,
         [this, request = std::move(entry.request), done = std::move(entry.done)](const Reply& reply) mutable {
           if (reply.message == nullptr) {
             if (done) done(errorFrom(reply.error));
             return;
           }
           GVariant* result = reply.body();
           if (result == nullptr || !g_variant_is_of_type(result, G_VARIANT_TYPE("(u)"))) {
             if (done) done(Error{EPROTO, "Notify gave no id"});
             return;
           }
           std::uint32_t id = 0;
           g_variant_get(result, "(u)", &id);
           // A reply from a server that is no longer the owner shows
           // something that can no longer be clicked.
           const std::string server = reply.sender();
           if (server == owner_) shown_.insert({server, id}, std::move(request));
           if (done) done(std::nullopt);
         });
  }

  void run() {
    g_main_context_push_thread_default(context_);
    g_main_loop_run(loop_);
    disconnect();
    g_main_context_pop_thread_default(context_);
  }

  static gboolean runTasks(gpointer data) {
    auto& self = *static_cast<Service*>(data);
    for (;;) {
      std::deque<std::function<void()>> tasks;
      {
        std::lock_guard lock(self.mutex_);
        tasks.swap(self.tasks_);
      }
      if (tasks.empty()) return G_SOURCE_REMOVE;
      for (auto& task : tasks) task();
    }
  }

  // The session bus, connected on first use and again after it closed. The
  // connection is this center's own, so it watches the service's owner and
  // signals on this thread's loop.
  GDBusConnection* connection(GError** error) {
    if (bus_ != nullptr && g_dbus_connection_is_closed(bus_)) forgetConnection();
    if (bus_ != nullptr) return bus_;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, error);
    if (address == nullptr) return nullptr;
    bus_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, error);
    g_free(address);
    if (bus_ == nullptr) return nullptr;
    g_dbus_connection_set_exit_on_close(bus_, FALSE);
    // Every sender is heard; what a signal may touch is decided by the
    // server it comes from (onSignal).
    signals_ = g_dbus_connection_signal_subscribe(bus_, nullptr, kServiceInterface, nullptr, kServicePath, nullptr,
                                                  G_DBUS_SIGNAL_FLAGS_NONE, &Service::onSignal, this, nullptr);
    watch_ = g_bus_watch_name_on_connection(bus_, kServiceName, G_BUS_NAME_WATCHER_FLAGS_NONE, &Service::onOwner,
                                            &Service::onNoOwner, this, nullptr);
    return bus_;
  }

  // The bus closed: what its servers showed is gone with it. Calls still
  // waiting on it have failed and report so on their own.
  void forgetConnection() {
    g_bus_unwatch_name(watch_);
    g_dbus_connection_signal_unsubscribe(bus_, signals_);
    g_clear_object(&bus_);
    owner_.clear();
    shown_.clear();
    traits_.reset();
  }

  // The center ends: calls still waiting fail at once, and their handlers
  // only free what they hold.
  void disconnect() {
    stopping_ = true;
    if (bus_ != nullptr) {
      g_bus_unwatch_name(watch_);
      g_dbus_connection_signal_unsubscribe(bus_, signals_);
      g_dbus_connection_close_sync(bus_, nullptr, nullptr);
    }
    // Calls on a bus that closed before complete here too.
    while (!deadlines_.empty()) g_main_context_iteration(context_, TRUE);
    releaseWindows(std::numeric_limits<std::chrono::steady_clock::rep>::max());
    clearDecoration();
    g_clear_object(&bus_);
    if (deadlineCheck_ != nullptr) {
      g_source_destroy(deadlineCheck_);
      g_source_unref(deadlineCheck_);
      deadlineCheck_ = nullptr;
    }
  }

  void ownerChanged(const std::string& owner) {
    if (owner == owner_) return;
    owner_ = owner;
    shown_.keepOnly(owner_);
    sendWaiting();
  }

  static void onOwner(GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
    static_cast<Service*>(data)->ownerChanged(owner);
  }

  static void onNoOwner(GDBusConnection*, const gchar*, gpointer data) {
    auto& self = *static_cast<Service*>(data);
    if (self.stopping_) return;
    self.ownerChanged("");
  }

  static void onSignal(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* signal,
                       GVariant* parameters, gpointer data) {
    auto& self = *static_cast<Service*>(data);
    if (sender == nullptr || self.owner_ != sender) return;
    const std::string_view name = signal;
    if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
      std::uint32_t id = 0;
      const gchar* action = nullptr;
      g_variant_get(parameters, "(u&s)", &id, &action);
      self.onAction({sender, id}, action);
    } else if (name == "NotificationClosed" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
      std::uint32_t id = 0;
      std::uint32_t reason = 0;
      g_variant_get(parameters, "(uu)", &id, &reason);
      self.shown_.erase({sender, id});
    }
  }

  void onAction(const ShownNotifications::Key& key, std::string_view action) {
    const NotificationRequest* shown = shown_.find(key);
    if (shown == nullptr) return;
    std::shared_ptr<NotificationCenterDelegate> delegate;
    {
      std::lock_guard lock(mutex_);
      delegate = delegate_.lock();
    }
    if (!delegate) return;
    const NotificationResponse response{Notification{*shown}, action == kDefaultActionKey
                                                                  ? std::string(NotificationDefaultActionIdentifier)
                                                                  : std::string(action)};
    delegate->didReceiveNotificationResponse(center_, response, [] {});
  }

  DesktopNotificationCenter& center_;
  const Options options_;

  // Touched on the service thread only.
  ShownNotifications shown_;
  GDBusConnection* bus_ = nullptr;
  guint signals_ = 0;
  guint watch_ = 0;
  std::string owner_;  // the unique name owning the service; empty when none is known
  std::optional<ServerTraits> traits_;
  bool asking_ = false;  // learning a server's traits; posts wait
  bool stopping_ = false;
  Deadlines deadlines_;                                              // calls in flight, by when their reply is due
  std::map<std::chrono::steady_clock::rep, GCancellable*> windows_;  // by window of deadlines
  GSource* deadlineCheck_ = nullptr;
  std::deque<Waiting> waiting_;
  std::shared_ptr<const std::vector<NotificationCategory>> categories_ =
      std::make_shared<const std::vector<NotificationCategory>>();
  Decoration decoration_;

  GMainContext* context_;
  GMainLoop* loop_;
  std::thread thread_;

  std::mutex mutex_;  // guards tasks_ and delegate_
  std::deque<std::function<void()>> tasks_;
  std::weak_ptr<NotificationCenterDelegate> delegate_;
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
    service->show(std::move(request), std::move(completionHandler));
  });
}

NotificationCenter& NotificationCenter::currentNotificationCenter() {
  // Never destroyed: the service thread may be at work while the process
  // exits.
  static DesktopNotificationCenter* const center = [] {
    DesktopNotificationCenter::Options options;
    options.applicationName = program_invocation_short_name;
    return new DesktopNotificationCenter(std::move(options));
  }();
  return *center;
}

}  // namespace user_notifications
