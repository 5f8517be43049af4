#include "platform/user_notifications/desktop_notification_center.hpp"

#include "platform/dispatch/queue.hpp"
#include "platform/user_notifications/bus_string.hpp"
#include "platform/user_notifications/markup_escape.hpp"
#include "platform/user_notifications/shown_notifications.hpp"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>

namespace user_notifications {
namespace {

constexpr const char* kServiceName = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr const char* kServiceInterface = "org.freedesktop.Notifications";

// The service's signals, from whoever sends them: what a signal may touch
// is decided by the server it comes from (onSignal).
constexpr const char* kServiceSignals =
    "type='signal',interface='org.freedesktop.Notifications',path='/org/freedesktop/Notifications'";
// Changes of the service's owner, as only the bus itself tells them.
constexpr const char* kOwnerChanges =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',interface='org.freedesktop.DBus',"
    "member='NameOwnerChanged',arg0='org.freedesktop.Notifications'";

// The service's key for a click on the notification itself.
constexpr const char* kDefaultActionKey = "default";
constexpr const char* kDefaultSoundName = "message-new-email";

// Servers that list the default action in their action menu beside the
// others, by the name they give in GetServerInformation.
constexpr std::string_view kServersListingTheDefaultAction[] = {"dunst"};

std::string bodyText(const NotificationContent& content, bool markup) {
  const std::string subtitle = markup ? markupEscaped(content.subtitle) : content.subtitle;
  const std::string body = markup ? markupEscaped(content.body) : content.body;
  if (subtitle.empty()) return body;
  if (body.empty()) return subtitle;
  return subtitle + "\n" + body;
}

Error errorFrom(const sd_bus_error* error) {
  if (error == nullptr) return Error{0, "unknown failure"};
  return Error{sd_bus_error_get_errno(error),
               error->message != nullptr ? error->message : (error->name != nullptr ? error->name : "failure")};
}

Error errorFromErrno(int negativeErrno) { return Error{-negativeErrno, std::strerror(-negativeErrno)}; }

std::string_view senderOf(sd_bus_message* message) {
  const char* sender = sd_bus_message_get_sender(message);
  return sender != nullptr ? sender : "";
}

}  // namespace

class DesktopNotificationCenter::Service {
 public:
  Service(DesktopNotificationCenter& center, Options options)
      : center_(center),
        options_(std::move(options)),
        shown_(options_.shownCapacity),
        queue_(dispatch::Queue::createSerial("com.tovanu.app.notifications.desktop")) {}

  // Ends the service thread. Tasks still waiting are dropped, and so are
  // the calls in flight, their handlers never called.
  void stop() {
    std::promise<void> stopped;
    post([this, &stopped] {
      stopping_ = true;
      disconnect();
      stopped.set_value();
    });
    stopped.get_future().wait();
    queue_.reset();  // joins the thread
    std::lock_guard lock(mutex_);
    tasks_.clear();
  }

  // Runs `task` on the service thread, after every task posted before it.
  // One wake-up of the thread runs every task queued until it gets there,
  // and a task that posts another never runs it nested.
  void post(std::function<void()> task) {
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      wake = !scheduled_;
      scheduled_ = true;
    }
    if (wake) queue_->async([this] { runTasks(); });
  }

  void setDelegate(std::weak_ptr<NotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
  }

  // On the service thread: asks the server for its information and calls
  // `answered` with whether it answered, and why not.
  void askServer(std::function<void(bool answered, std::optional<Error> error)> answered) {
    call("GetServerInformation", options_.serverAnswerTimeout,
         [answered = std::move(answered)](sd_bus_message* reply, std::optional<Error> error) {
           answered(reply != nullptr, std::move(error));
         });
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

  // Called with the method return, or with null and why there is none.
  using ReplyHandler = std::function<void(sd_bus_message* reply, std::optional<Error> error)>;

  // A call in flight. The bus owns it through the call's slot and frees it
  // when the reply has been handled, or with the bus.
  struct PendingCall {
    Service* service;
    ReplyHandler handler;
  };

  // A method call to the notification service, to be given its arguments
  // and sent; null when there is no bus to send it on (`result` says why).
  sd_bus_message* newCall(const char* method, int& result) {
    sd_bus* bus = connection(result);
    if (bus == nullptr) return nullptr;
    sd_bus_message* message = nullptr;
    result = sd_bus_message_new_method_call(bus, &message, kServiceName, kServicePath, kServiceInterface, method);
    return result >= 0 ? message : nullptr;
  }

  // Sends `message` (taking it over); `handler` runs on the service thread
  // with the reply, or with the error when there is none within `timeout`.
  // A message that could not be made (`result` negative) fails at once.
  // sd-bus keeps the reply times, ordered, so calls in flight cost nothing
  // while they wait.
  void send(sd_bus_message* message, int result, std::chrono::milliseconds timeout, ReplyHandler handler) {
    if (message != nullptr && result >= 0) {
      auto* pending = new PendingCall{this, std::move(handler)};
      sd_bus_slot* slot = nullptr;
      const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
      result = sd_bus_call_async(bus_, &slot, message, &Service::onReply, pending,
                                 static_cast<std::uint64_t>(std::max<decltype(usec)>(usec, 1)));
      if (result >= 0) {
        sd_bus_slot_set_destroy_callback(slot, &Service::freePending);
        sd_bus_slot_set_floating(slot, 1);
        sd_bus_slot_unref(slot);
      } else {
        handler = std::move(pending->handler);
        delete pending;
      }
    }
    sd_bus_message_unref(message);
    if (result < 0) handler(nullptr, errorFromErrno(result));
  }

  // A call without arguments.
  void call(const char* method, std::chrono::milliseconds timeout, ReplyHandler handler) {
    int result = 0;
    sd_bus_message* message = newCall(method, result);
    send(message, result, timeout, std::move(handler));
  }

  static int onReply(sd_bus_message* reply, void* data, sd_bus_error*) {
    auto& pending = *static_cast<PendingCall*>(data);
    if (pending.service->stopping_) return 0;
    if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
      pending.handler(nullptr, errorFrom(error));
    } else {
      pending.handler(reply, std::nullopt);
    }
    return 0;
  }

  static void freePending(void* data) { delete static_cast<PendingCall*>(data); }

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
    call("GetCapabilities", options_.notifyReplyTimeout, [this, learning](sd_bus_message* reply, std::optional<Error>) {
      if (reply != nullptr && sd_bus_message_has_signature(reply, "as") > 0) {
        learning->capabilitiesFrom = senderOf(reply);
        if (sd_bus_message_enter_container(reply, SD_BUS_TYPE_ARRAY, "s") > 0) {
          const char* name = nullptr;
          while (sd_bus_message_read_basic(reply, SD_BUS_TYPE_STRING, &name) > 0) {
            if (std::string_view(name) == "body-markup") learning->traits.bodyMarkup = true;
          }
        }
      }
      if (++learning->answers == 2) learnt(std::move(*learning));
    });
    call("GetServerInformation", options_.notifyReplyTimeout,
         [this, learning](sd_bus_message* reply, std::optional<Error>) {
           const char* name = nullptr;
           if (reply != nullptr && sd_bus_message_has_signature(reply, "ssss") > 0 &&
               sd_bus_message_read(reply, "ssss", &name, nullptr, nullptr, nullptr) > 0) {
             learning->informationFrom = senderOf(reply);
             learning->traits.listsDefaultAction =
                 std::find(std::begin(kServersListingTheDefaultAction), std::end(kServersListingTheDefaultAction),
                           name) != std::end(kServersListingTheDefaultAction);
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
    // The answers may come before the bus has told of the owner: the
    // server that answered is the owner.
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
  // category, sound and kind of server: made once and kept until one of
  // them changes.
  struct Decoration {
    std::shared_ptr<const std::vector<NotificationCategory>> categories;
    std::string categoryIdentifier;
    std::optional<NotificationSound> sound;
    bool listsDefaultAction = false;
    bool made = false;
    std::vector<std::string> actions;  // key, label, key, label…
    std::vector<char*> actionList;     // into `actions`, ended by null
    std::optional<std::string> soundName;
  };

  const Decoration& decorationFor(const Waiting& entry) {
    const NotificationContent& content = entry.request.content;
    if (decoration_.made && decoration_.categories == entry.categories &&
        decoration_.categoryIdentifier == content.categoryIdentifier && decoration_.sound == content.sound &&
        decoration_.listsDefaultAction == traits_->listsDefaultAction) {
      return decoration_;
    }
    decoration_ = Decoration{};
    const NotificationCategory* category = nullptr;
    for (const auto& registered : *entry.categories) {
      if (registered.identifier == content.categoryIdentifier) category = &registered;
    }

    std::vector<std::string>& actions = decoration_.actions;
    const std::string defaultLabel =
        category != nullptr && !category->actions.empty() ? category->actions.front().title : std::string();
    actions.push_back(kDefaultActionKey);
    actions.push_back(defaultLabel);
    if (category != nullptr) {
      for (const auto& action : category->actions) {
        if (traits_->listsDefaultAction && action.title == defaultLabel) continue;
        actions.push_back(action.identifier);
        actions.push_back(action.title);
      }
    }
    for (auto& text : actions) decoration_.actionList.push_back(text.data());
    decoration_.actionList.push_back(nullptr);

    if (content.sound) {
      decoration_.soundName =
          *content.sound == NotificationSound::defaultSound() ? std::string(kDefaultSoundName) : content.sound->name;
    }

    decoration_.categories = entry.categories;
    decoration_.categoryIdentifier = content.categoryIdentifier;
    decoration_.sound = content.sound;
    decoration_.listsDefaultAction = traits_->listsDefaultAction;
    decoration_.made = true;
    return decoration_;
  }

  void notify(Waiting entry) {
    const NotificationContent& content = entry.request.content;
    const Decoration& decoration = decorationFor(entry);
    const std::string title = busString(content.title);
    const std::string body = busString(bodyText(content, traits_->bodyMarkup));
    const std::uint32_t replaces = shown_.idOf(owner_, entry.request.identifier).value_or(0);
    int result = 0;
    sd_bus_message* message = newCall("Notify", result);
    if (message != nullptr) {
      result = sd_bus_message_append(message, "susss", options_.applicationName.c_str(), replaces, "", title.c_str(),
                                     body.c_str());
      if (result >= 0) result = sd_bus_message_append_strv(message, const_cast<char**>(decoration.actionList.data()));
      if (result >= 0) result = sd_bus_message_open_container(message, SD_BUS_TYPE_ARRAY, "{sv}");
      if (result >= 0 && decoration.soundName) {
        result = sd_bus_message_append(message, "{sv}", "sound-name", "s", decoration.soundName->c_str());
      }
      if (result >= 0) result = sd_bus_message_close_container(message);
      if (result >= 0) result = sd_bus_message_append(message, "i", -1);
    }
    send(message, result, options_.notifyReplyTimeout,
         [this, request = std::move(entry.request), done = std::move(entry.done)](sd_bus_message* reply,
                                                                                  std::optional<Error> error) mutable {
           if (reply == nullptr) {
             if (done) done(std::move(error));
             return;
           }
           std::uint32_t id = 0;
           if (sd_bus_message_has_signature(reply, "u") <= 0 || sd_bus_message_read(reply, "u", &id) <= 0) {
             if (done) done(Error{EPROTO, "Notify gave no id"});
             return;
           }
           // A reply from a server that is no longer the owner shows
           // something that can no longer be clicked.
           const std::string_view server = senderOf(reply);
           if (!server.empty() && server == owner_) shown_.insert({std::string(server), id}, std::move(request));
           if (done) done(std::nullopt);
         });
  }

  void runTasks() {
    for (;;) {
      std::deque<std::function<void()>> tasks;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) {
          scheduled_ = false;
          break;
        }
        tasks.swap(tasks_);
      }
      for (auto& task : tasks) {
        if (stopping_) return;
        task();
      }
    }
    // What the tasks sent has gone out as far as the socket takes it; the
    // bus is waited on for the rest and for the replies.
    watchBus();
  }

  // The session bus, connected on first use and again after it closed. The
  // connection is this center's own: it watches the service's owner and
  // signals and runs on this thread only. Null while a connection that
  // closed is still being wound down (its calls failing).
  sd_bus* connection(int& result) {
    if (bus_ != nullptr) {
      if (sd_bus_is_open(bus_) > 0) return bus_;
      result = -ENOTCONN;
      return nullptr;
    }
    sd_bus* bus = nullptr;
    result = sd_bus_open_user(&bus);
    if (result < 0) return nullptr;
    asio::error_code error;
    descriptor_.emplace(queue_->context());
    descriptor_->assign(sd_bus_get_fd(bus), error);
    if (error) {
      descriptor_->release();
      descriptor_.reset();
      sd_bus_close_unref(bus);
      result = -error.value();
      return nullptr;
    }
    bus_ = bus;
    // The matches are in place before anything is shown: the bus handles
    // our messages in the order they were sent.
    sd_bus_add_match_async(bus_, nullptr, kServiceSignals, &Service::onSignal, &Service::onMatchInstalled, this);
    sd_bus_add_match_async(bus_, nullptr, kOwnerChanges, &Service::onOwnerChange, &Service::onMatchInstalled, this);
    // The owner now; later changes come as signals, after this answer.
    sd_bus_call_method_async(bus_, nullptr, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "GetNameOwner", &Service::onNameOwner, this, "s", kServiceName);
    return bus_;
  }

  // A match the bus refused leaves that watch out; the connection goes on.
  static int onMatchInstalled(sd_bus_message*, void*, sd_bus_error*) { return 0; }

  // Reads and handles everything the bus has for us, then waits for more.
  void processBus() {
    while (bus_ != nullptr) {
      // sd-bus closes the descriptor of a closing connection once it has
      // failed its calls, inside one of these calls: it is let go first, so
      // that nothing here touches its number once it may be another file's.
      if (descriptor_ && sd_bus_is_open(bus_) <= 0) stopWatching();
      const int result = sd_bus_process(bus_, nullptr);
      if (result > 0) continue;
      if (result < 0 && sd_bus_is_open(bus_) <= 0) {
        connectionClosed();
        return;
      }
      break;
    }
    watchBus();
  }

  // Waits for what the bus waits for: its descriptor to be readable (and
  // writable while output is queued), and its earliest reply time. The
  // descriptor is watched edge-triggered, which is safe because processBus
  // reads until the socket has nothing left.
  void watchBus() {
    if (bus_ == nullptr || stopping_) return;
    const int events = sd_bus_get_events(bus_);
    if (events < 0 || !descriptor_) {
      // The connection is closing: what is left of it is wound down from
      // the queue, never from inside this call.
      processBusSoon();
      return;
    }
    if (!readWatched_) {
      readWatched_ = true;
      descriptor_->async_wait(asio::posix::stream_descriptor::wait_read, [this](const asio::error_code& error) {
        if (error == asio::error::operation_aborted) return;
        readWatched_ = false;
        if (!stopping_) processBus();
      });
    }
    if ((events & POLLOUT) != 0 && !writeWatched_) {
      writeWatched_ = true;
      descriptor_->async_wait(asio::posix::stream_descriptor::wait_write, [this](const asio::error_code& error) {
        if (error == asio::error::operation_aborted) return;
        writeWatched_ = false;
        if (!stopping_) processBus();
      });
    }
    std::uint64_t until = 0;
    if (sd_bus_get_timeout(bus_, &until) < 0 || until == std::numeric_limits<std::uint64_t>::max()) return;
    if (until == 0) {
      processBusSoon();
      return;
    }
    // sd-bus's times are on CLOCK_MONOTONIC, as steady_clock's are. Waking
    // before a reply time is harmless, so the timer is moved only to wake
    // earlier: replies that come in time cost it nothing.
    const std::chrono::steady_clock::time_point deadline{std::chrono::microseconds(until)};
    if (timerDeadline_ && *timerDeadline_ <= deadline) return;
    timerDeadline_ = deadline;
    timer_->expires_at(deadline);
    timer_->async_wait([this](const asio::error_code& error) {
      if (error == asio::error::operation_aborted) return;
      timerDeadline_.reset();
      if (!stopping_) processBus();
    });
  }

  void processBusSoon() {
    asio::post(queue_->context(), [this] {
      if (!stopping_) processBus();
    });
  }

  void stopWatching() {
    if (descriptor_) {
      asio::error_code ignored;
      descriptor_->cancel(ignored);
      descriptor_->release();  // sd-bus closes it
      descriptor_.reset();
    }
    readWatched_ = writeWatched_ = false;
    if (timer_) timer_->cancel();
    timerDeadline_.reset();
  }

  // The bus closed, and its calls have failed: what its servers showed is
  // gone with it.
  void connectionClosed() {
    stopWatching();
    bus_ = sd_bus_close_unref(bus_);
    owner_.clear();
    shown_.clear();
    traits_.reset();
  }

  // The center ends: calls in flight are dropped with the bus, their
  // handlers never called.
  // The descriptor and the timer go here, on the thread that runs their
  // loop, before the loop itself is destroyed.
  void disconnect() {
    stopWatching();
    timer_.reset();
    if (bus_ != nullptr) bus_ = sd_bus_close_unref(bus_);
    decoration_ = Decoration{};
  }

  void ownerChanged(std::string owner) {
    if (owner == owner_) return;
    owner_ = std::move(owner);
    shown_.keepOnly(owner_);
    sendWaiting();
  }

  static int onNameOwner(sd_bus_message* reply, void* data, sd_bus_error*) {
    auto& self = *static_cast<Service*>(data);
    if (self.stopping_) return 0;
    const char* owner = nullptr;
    // An error here is the bus saying that nobody owns the name.
    if (sd_bus_message_is_method_error(reply, nullptr) || sd_bus_message_read(reply, "s", &owner) <= 0) {
      self.ownerChanged("");
    } else {
      self.ownerChanged(owner);
    }
    return 0;
  }

  static int onOwnerChange(sd_bus_message* signal, void* data, sd_bus_error*) {
    auto& self = *static_cast<Service*>(data);
    const char* name = nullptr;
    const char* oldOwner = nullptr;
    const char* newOwner = nullptr;
    if (self.stopping_ || sd_bus_message_read(signal, "sss", &name, &oldOwner, &newOwner) <= 0) return 0;
    if (std::string_view(name) != kServiceName) return 0;
    self.ownerChanged(newOwner);
    return 0;
  }

  static int onSignal(sd_bus_message* signal, void* data, sd_bus_error*) {
    auto& self = *static_cast<Service*>(data);
    const std::string_view sender = senderOf(signal);
    if (self.stopping_ || sender.empty() || self.owner_ != sender) return 0;
    if (sd_bus_message_is_signal(signal, kServiceInterface, "ActionInvoked") > 0 &&
        sd_bus_message_has_signature(signal, "us") > 0) {
      std::uint32_t id = 0;
      const char* action = nullptr;
      if (sd_bus_message_read(signal, "us", &id, &action) > 0) self.onAction({std::string(sender), id}, action);
    } else if (sd_bus_message_is_signal(signal, kServiceInterface, "NotificationClosed") > 0 &&
               sd_bus_message_has_signature(signal, "uu") > 0) {
      std::uint32_t id = 0;
      std::uint32_t reason = 0;
      if (sd_bus_message_read(signal, "uu", &id, &reason) > 0) self.shown_.erase({std::string(sender), id});
    }
    return 0;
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
  sd_bus* bus_ = nullptr;
  std::string owner_;  // the unique name owning the service; empty when none is known
  std::optional<ServerTraits> traits_;
  bool asking_ = false;  // learning a server's traits; posts wait
  bool stopping_ = false;
  std::deque<Waiting> waiting_;
  std::shared_ptr<const std::vector<NotificationCategory>> categories_ =
      std::make_shared<const std::vector<NotificationCategory>>();
  Decoration decoration_;

  // The service thread, and what it waits on for the bus.
  std::shared_ptr<dispatch::Queue> queue_;
  std::optional<asio::posix::stream_descriptor> descriptor_;
  bool readWatched_ = false;
  bool writeWatched_ = false;
  std::optional<asio::steady_timer> timer_{std::in_place, queue_->context()};
  std::optional<std::chrono::steady_clock::time_point> timerDeadline_;

  std::mutex mutex_;  // guards tasks_, scheduled_ and delegate_
  std::deque<std::function<void()>> tasks_;
  bool scheduled_ = false;  // a run of the tasks is on its way to the service thread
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
    service->askServer([completionHandler = std::move(completionHandler)](bool answered, std::optional<Error>) {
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
    service->askServer([completionHandler = std::move(completionHandler)](bool answered, std::optional<Error> error) {
      if (!completionHandler) return;
      if (answered) {
        completionHandler(true, std::nullopt);
      } else {
        completionHandler(false, error ? std::move(error) : Error{0, "no answer"});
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
