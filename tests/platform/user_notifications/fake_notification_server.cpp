// A notification server for tests: owns org.freedesktop.Notifications on the
// session bus named by DBUS_SESSION_BUS_ADDRESS, records what clients ask of
// it, and plays the user's part on command.
//
// Standard output, one JSON object a line:
//   {"event":"ready"}                                once it owns the name
//   {"event":"notify","app_name":..,"replaces_id":..,"app_icon":..,
//    "summary":..,"body":..,"actions":[..],"hints":{..},
//    "expire_timeout":..,"id":..,"at_us":..}         each Notify call, with
//                                                    the monotonic clock's
//                                                    microseconds at its arrival
//   {"event":"get_capabilities"}                     each GetCapabilities call
//   {"event":"get_server_information","answered":b} each GetServerInformation
//   {"event":"close_notification","id":..}           each CloseNotification
//                                                    (then NotificationClosed(id, 3))
//   {"event":"action_invoked","id":..,"action":..}   after emitting it
//   {"event":"notification_closed","id":..,"reason":..} after emitting it
//   {"event":"withhold_server_information","withhold":b} after the change
//   {"event":"notify_reply","delay_ms":n}            after the change
//   {"event":"notify_replied","id":..}               a late Notify reply sent
//   {"event":"error","message":..}                   a command not understood
//
// Standard input, one command a line:
//   action ID KEY         emit ActionInvoked(ID, KEY)
//   close ID REASON       emit NotificationClosed(ID, REASON)
//   withhold 1|0          stop / resume answering GetServerInformation
//   notify-reply MS       answer later Notify calls MS milliseconds late,
//                         or never when MS is negative (0: at once)
//   quit                  end (as does the end of standard input)
//
// A withheld GetServerInformation is never answered. The server never
// closes a notification on its own.
//
// Arguments, for the kinds of server there are:
//   --no-body-markup      leave body-markup out of the capabilities
//   --name NAME           the name GetServerInformation gives
//   --replace             take the name over from a server that holds it

#include <gio/gio.h>
#include <glib-unix.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

// GDBus checks incoming calls against this description before handleMethodCall runs, so the
// argument types here and the g_variant_get format strings in the handlers must change together. A
// Notify call with a missing argument is refused by the library and leaves no event.
constexpr const char* kInterfaceXml = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" name="app_name" direction="in"/>
      <arg type="u" name="replaces_id" direction="in"/>
      <arg type="s" name="app_icon" direction="in"/>
      <arg type="s" name="summary" direction="in"/>
      <arg type="s" name="body" direction="in"/>
      <arg type="as" name="actions" direction="in"/>
      <arg type="a{sv}" name="hints" direction="in"/>
      <arg type="i" name="expire_timeout" direction="in"/>
      <arg type="u" name="id" direction="out"/>
    </method>
    <method name="GetCapabilities">
      <arg type="as" name="capabilities" direction="out"/>
    </method>
    <method name="GetServerInformation">
      <arg type="s" name="name" direction="out"/>
      <arg type="s" name="vendor" direction="out"/>
      <arg type="s" name="version" direction="out"/>
      <arg type="s" name="spec_version" direction="out"/>
    </method>
    <method name="CloseNotification">
      <arg type="u" name="id" direction="in"/>
    </method>
    <signal name="NotificationClosed">
      <arg type="u" name="id"/>
      <arg type="u" name="reason"/>
    </signal>
    <signal name="ActionInvoked">
      <arg type="u" name="id"/>
      <arg type="s" name="action_key"/>
    </signal>
  </interface>
</node>
)";

constexpr const char* kObjectPath = "/org/freedesktop/Notifications";
// Used both as the bus name to own and as the interface name on emitted signals.
constexpr const char* kInterface = "org.freedesktop.Notifications";

// One instance lives in main's frame and is passed as user data to the D-Bus, input and name
// callbacks. They all run from the same main loop on one thread, so the fields need no lock, and a
// command takes effect between two method calls, not in the middle of one.
struct Server {
  GMainLoop* loop = nullptr;
  bool bodyMarkup = true;
  std::string name = "tovanu-test-server";
  // Read when a Notify call arrives, so a call already waiting keeps the delay it came in under.
  int notifyReplyDelayMs = 0;  // negative: never
  GDBusConnection* connection = nullptr;
  // Starts at 1 because 0 in replaces_id means that nothing is replaced.
  guint32 nextId = 1;
  bool withholdServerInformation = false;
  // Withheld invocations are kept (never answered) so that the caller sees
  // no error reply either.
  GPtrArray* withheld = nullptr;
  // Bytes read but not yet ended by a newline; onInput carries them over to its next read.
  std::string input;
};

// dump() without an indent writes one line and escapes newlines inside strings, so a body of two
// lines still gives one output line. The flush matters because stdout into a pipe is block
// buffered, and a waiting test would otherwise not see the event.
void report(const nlohmann::json& line) {
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Turns the basic D-Bus types into plain JSON values, so a byte 1 becomes the number 1. The value
// stays the caller's to release; strings are copied into the result.
nlohmann::json hintValue(GVariant* value) {
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) return g_variant_get_string(value, nullptr);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_BYTE)) return g_variant_get_byte(value);
  // gboolean is an int; without the cast the JSON would show 1 or 0 in place of true or false.
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) return static_cast<bool>(g_variant_get_boolean(value));
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT16)) return g_variant_get_int16(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT16)) return g_variant_get_uint16(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32)) return g_variant_get_int32(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) return g_variant_get_uint32(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT64)) return g_variant_get_int64(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT64)) return g_variant_get_uint64(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_DOUBLE)) return g_variant_get_double(value);
  // Images and other structures: only their type is recorded.
  return nlohmann::json{{"type", g_variant_get_type_string(value)}};
}

// Takes over the invocation: it is answered now, handed to a timer, or put in the withheld list,
// by the sign of notifyReplyDelayMs. The text is copied into JSON before that choice, as answering
// gives up the reference that keeps the parameters alive.
void handleNotify(Server& server, GVariant* parameters, GDBusMethodInvocation* invocation) {
  const gchar* appName = nullptr;
  guint32 replacesId = 0;
  const gchar* appIcon = nullptr;
  const gchar* summary = nullptr;
  const gchar* body = nullptr;
  GVariantIter* actions = nullptr;
  GVariantIter* hints = nullptr;
  gint32 timeout = 0;
  // The &s strings point into parameters and must not be freed, while the two iterators are new
  // objects that are freed below.
  g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &appName, &replacesId, &appIcon, &summary, &body, &actions, &hints,
                &timeout);

  nlohmann::json line = {{"event", "notify"},   {"app_name", appName}, {"replaces_id", replacesId},
                         {"app_icon", appIcon}, {"summary", summary},  {"body", body}};
  // Starting from an explicit array makes a call without actions report [] and not null; the hints
  // start from an explicit object for the same reason.
  nlohmann::json actionList = nlohmann::json::array();
  const gchar* action = nullptr;
  while (g_variant_iter_next(actions, "&s", &action)) actionList.push_back(action);
  g_variant_iter_free(actions);
  nlohmann::json hintMap = nlohmann::json::object();
  const gchar* key = nullptr;
  GVariant* value = nullptr;
  // The key is borrowed, but each step hands out a new reference to the value, which the loop body
  // has to drop. If a key comes twice, the later value stays.
  while (g_variant_iter_next(hints, "{&sv}", &key, &value)) {
    hintMap[key] = hintValue(value);
    g_variant_unref(value);
  }
  g_variant_iter_free(hints);

  // A nonzero replaces_id is taken as it is and leaves the counter alone. Three calls with
  // replaces_id 0, 0 and 1 get the ids 1, 2 and 1.
  const guint32 id = replacesId != 0 ? replacesId : server.nextId++;
  line["actions"] = std::move(actionList);
  line["hints"] = std::move(hintMap);
  line["expire_timeout"] = timeout;
  line["id"] = id;
  // Taken before the reply is chosen, so a configured delay is not part of it.
  line["at_us"] = g_get_monotonic_time();
  if (server.notifyReplyDelayMs == 0) {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
  } else if (server.notifyReplyDelayMs > 0) {
    // Carries what the timer needs, since a lambda passed as a C callback cannot capture. The
    // allocation belongs to the timer until it fires.
    struct Late {
      GDBusMethodInvocation* invocation;
      guint32 id;
    };
    g_timeout_add(
        static_cast<guint>(server.notifyReplyDelayMs),
        [](gpointer data) -> gboolean {
          // Frees the allocation when the callback ends, which is why the timer must run only
          // once.
          std::unique_ptr<Late> late(static_cast<Late*>(data));
          // This uses up the invocation reference, so only the id is read afterwards.
          g_dbus_method_invocation_return_value(late->invocation, g_variant_new("(u)", late->id));
          report({{"event", "notify_replied"}, {"id", late->id}});
          return G_SOURCE_REMOVE;
        },
        new Late{invocation, id});
  } else {
    g_ptr_array_add(server.withheld, invocation);
  }
  // Reached in all three cases. A late reply's timer cannot fire until this handler has returned
  // to the loop, so notify always comes before notify_replied for the same call.
  report(line);
}

void emitSignal(Server& server, const char* name, GVariant* parameters);

// Each branch must either answer the invocation or store it, because the handler owns the
// reference it is given. GDBus calls this for methods declared in kInterfaceXml.
void handleMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto& server = *static_cast<Server*>(data);
  const std::string name = method;
  if (name == "Notify") {
    handleNotify(server, parameters, invocation);
  } else if (name == "GetCapabilities") {
    // The list ends at the first null pointer, so the optional entry has to stay last: with markup
    // clients get four strings, without it three. An entry placed after it would vanish under
    // --no-body-markup.
    const gchar* capabilities[] = {"actions", "body", "sound", server.bodyMarkup ? "body-markup" : nullptr, nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", const_cast<gchar**>(capabilities)));
    report({{"event", "get_capabilities"}});
  } else if (name == "GetServerInformation") {
    const bool answered = !server.withholdServerInformation;
    if (answered) {
      g_dbus_method_invocation_return_value(invocation,
                                            g_variant_new("(ssss)", server.name.c_str(), "tovanu", "1.0", "1.2"));
    } else {
      g_ptr_array_add(server.withheld, invocation);
    }
    report({{"event", "get_server_information"}, {"answered", answered}});
  } else if (name == "CloseNotification") {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    // CloseNotification has no out arguments, and null stands for that empty reply. The id was
    // read first, since the parameters may go away with the invocation.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    report({{"event", "close_notification"}, {"id", id}});
    // As a real server does: closed by a call to CloseNotification.
    emitSignal(server, "NotificationClosed", g_variant_new("(uu)", id, 3u));
  } else {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
  }
}

// Broadcasts on the bus, as no destination is given. The floating GVariant built by the caller is
// consumed by the emit call, so callers must not release it.
void emitSignal(Server& server, const char* name, GVariant* parameters) {
  GError* error = nullptr;
  if (!g_dbus_connection_emit_signal(server.connection, nullptr, kObjectPath, kInterface, name, parameters, &error)) {
    report({{"event", "error"}, {"message", error->message}});
    g_error_free(error);
    return;
  }
  // Out on the wire before the test hears that it was sent.
  g_dbus_connection_flush_sync(server.connection, nullptr, nullptr);
}

// Accepts a whole decimal word that fits 32 bits and leaves id untouched otherwise. "12" gives 12;
// "12x" fails because parsing stops at the x, and 4294967296 is too large. The empty check is
// needed because strtoul stops at the terminator of "" too, which would pass as 0. Also used for
// close reasons.
bool parseId(const std::string& text, guint32& id) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value > G_MAXUINT32) return false;
  id = static_cast<guint32>(value);
  return true;
}

// Missing words stay empty, so a known verb with unusable arguments falls through to the error
// branch, while a blank line does nothing. Words split at white space, so an action key cannot
// contain any, and words past the third are ignored.
void handleCommand(Server& server, const std::string& line) {
  std::istringstream words(line);
  std::string verb, first, second;
  words >> verb >> first >> second;
  guint32 id = 0;
  if (verb == "action" && parseId(first, id) && !second.empty()) {
    emitSignal(server, "ActionInvoked", g_variant_new("(us)", id, second.c_str()));
    report({{"event", "action_invoked"}, {"id", id}, {"action", second}});
  } else if (verb == "close" && parseId(first, id)) {
    guint32 reason = 0;
    // A missing or unreadable reason becomes 2, so "close 5" emits NotificationClosed(5, 2).
    if (!parseId(second, reason)) reason = 2;
    emitSignal(server, "NotificationClosed", g_variant_new("(uu)", id, reason));
    report({{"event", "notification_closed"}, {"id", id}, {"reason", reason}});
  } else if (verb == "withhold" && (first == "1" || first == "0")) {
    // Only later calls are affected; those already in the withheld list stay there after "withhold
    // 0".
    server.withholdServerInformation = first == "1";
    report({{"event", "withhold_server_information"}, {"withhold", server.withholdServerInformation}});
  } else if (verb == "notify-reply" && !first.empty()) {
    server.notifyReplyDelayMs = std::atoi(first.c_str());
    report({{"event", "notify_reply"}, {"delay_ms", server.notifyReplyDelayMs}});
  } else if (verb == "quit") {
    // This only marks the loop to stop, so complete lines that follow in the same input are still
    // handled.
    g_main_loop_quit(server.loop);
  } else if (!verb.empty()) {
    report({{"event", "error"}, {"message", "unknown command: " + line}});
  }
}

// Does one read for each wakeup and handles the complete lines it has by then. From "withhold
// 1\nclo" it runs the first command and keeps "clo" until the rest arrives.
gboolean onInput(gint fd, GIOCondition, gpointer data) {
  auto& server = *static_cast<Server*>(data);
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  // Zero is the end of input and a negative count a read error; both end the server, and an
  // unfinished last line is dropped.
  if (n <= 0) {
    g_main_loop_quit(server.loop);
    return G_SOURCE_REMOVE;
  }
  server.input.append(buffer, static_cast<std::size_t>(n));
  for (auto newline = server.input.find('\n'); newline != std::string::npos; newline = server.input.find('\n')) {
    const std::string line = server.input.substr(0, newline);
    // Removes the newline as well, so the next search from the start finds the following line.
    server.input.erase(0, newline + 1);
    handleCommand(server, line);
  }
  return G_SOURCE_CONTINUE;
}

void onNameAcquired(GDBusConnection*, const gchar*, gpointer) { report({{"event", "ready"}}); }

// Runs when another server holds the name and --replace was not given, and also when the name is
// taken away later. The error event is what tells the test, since main still returns 0.
void onNameLost(GDBusConnection*, const gchar*, gpointer data) {
  report({{"event", "error"}, {"message", "name lost or not acquired"}});
  g_main_loop_quit(static_cast<Server*>(data)->loop);
}

// A connection opened by address does not end the process when the bus goes away, so the loop has
// to be stopped here.
void onClosed(GDBusConnection*, gboolean, GError*, gpointer data) {
  g_main_loop_quit(static_cast<Server*>(data)->loop);
}

}  // namespace

// Returns 2 when setup fails before the loop starts, and 0 once the loop has run.
int main(int argc, char** argv) {
  Server server;
  bool replace = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--no-body-markup") {
      server.bodyMarkup = false;
    } else if (argument == "--name" && i + 1 < argc) {
      server.name = argv[++i];
    } else if (argument == "--replace") {
      replace = true;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 2;
    }
  }
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr) {
    std::fprintf(stderr, "DBUS_SESSION_BUS_ADDRESS is not set\n");
    return 2;
  }
  server.loop = g_main_loop_new(nullptr, FALSE);
  // The array owns the references put into it and drops them when it is freed after the loop.
  server.withheld = g_ptr_array_new_with_free_func(g_object_unref);

  GError* error = nullptr;
  // The first flag makes this side the client in the authentication handshake; the second performs
  // the Hello exchange with the bus, without which no name could be owned.
  server.connection = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (server.connection == nullptr) {
    std::fprintf(stderr, "cannot connect to %s: %s\n", address, error->message);
    g_error_free(error);
    return 2;
  }
  g_signal_connect(server.connection, "closed", G_CALLBACK(onClosed), &server);

  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
  // The interface declares no properties, so only the method handler is set.
  const GDBusInterfaceVTable vtable = {handleMethodCall, nullptr, nullptr, {}};
  // Registered before the name is requested, so that a client calling right after the ready event
  // finds the object in place.
  if (g_dbus_connection_register_object(server.connection, kObjectPath, node->interfaces[0], &vtable, &server, nullptr,
                                        &error) == 0) {
    std::fprintf(stderr, "cannot register the object: %s\n", error->message);
    g_error_free(error);
    return 2;
  }
  // Like a real server: one that starts with --replace takes over.
  const auto flags =
      static_cast<GBusNameOwnerFlags>(G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE | G_BUS_NAME_OWNER_FLAGS_ALLOW_REPLACEMENT |
                                      (replace ? G_BUS_NAME_OWNER_FLAGS_REPLACE : 0));
  const guint owner =
      g_bus_own_name_on_connection(server.connection, kInterface, flags, onNameAcquired, onNameLost, &server, nullptr);
  // Watching for hang-up too wakes onInput when the writer closes its end, where read then returns
  // 0.
  g_unix_fd_add(0, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, &server);

  g_main_loop_run(server.loop);

  // The name is given up while the connection is still open, and the connection is closed before
  // its last reference here is dropped.
  g_bus_unown_name(owner);
  g_ptr_array_unref(server.withheld);
  g_dbus_node_info_unref(node);
  g_dbus_connection_close_sync(server.connection, nullptr, nullptr);
  g_object_unref(server.connection);
  g_main_loop_unref(server.loop);
  return 0;
}
