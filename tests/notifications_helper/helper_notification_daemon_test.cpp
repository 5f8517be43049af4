// The built helper against a real notification server: Debian's
// notification-daemon, under Xvfb, on a private session bus. What the server
// shows is read off its bubble window on the X server, and its bubble and
// buttons are clicked with xdotool, as a user would.
//
// notification-daemon shows the default action as a click on the bubble and
// every other action as a button; it expires a bubble after a few seconds
// and never says so with NotificationClosed.
#include "tests/notifications_helper/helper_process.hpp"
#include "tests/support/dbus_session.hpp"
#include "tests/support/wait_until.hpp"
#include "tests/support/xvfb_display.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace notifications_helper {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;
using test_support::waitUntil;

constexpr char kServerPath[] = "/usr/lib/notification-daemon/notification-daemon";
constexpr char kXdotool[] = "/usr/bin/xdotool";
constexpr char kXwd[] = "/usr/bin/xwd";
constexpr char kXvfb[] = "/usr/bin/Xvfb";
constexpr char kGdbus[] = "/usr/bin/gdbus";

// A window's pixels as 0xRRGGBB, read from the XWD dump of `xwd`.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  bool operator==(const Image&) const = default;
};

std::uint32_t bigEndianWord(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

std::optional<Image> parseXwd(const std::string& bytes) {
  constexpr std::size_t kHeaderWords = 25;
  if (bytes.size() < kHeaderWords * 4) return std::nullopt;
  const auto word = [&](std::size_t index) { return bigEndianWord(bytes, index * 4); };
  const std::uint32_t headerSize = word(0);
  const std::uint32_t width = word(4);
  const std::uint32_t height = word(5);
  const bool leastSignificantFirst = word(7) == 0;
  const std::uint32_t bitsPerPixel = word(11);
  const std::uint32_t bytesPerLine = word(12);
  const std::uint32_t colours = word(19);
  if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0 || width > 4096 || height > 4096) {
    return std::nullopt;
  }
  const std::size_t start = std::size_t{headerSize} + std::size_t{colours} * 12;
  const std::size_t pixelBytes = bitsPerPixel / 8;
  if (bytesPerLine < width * pixelBytes || bytes.size() < start + std::size_t{bytesPerLine} * height) {
    return std::nullopt;
  }
  Image image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.reserve(std::size_t{width} * height);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t at = start + y * bytesPerLine + x * pixelBytes;
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        const std::size_t byte = leastSignificantFirst ? pixelBytes - 1 - i : i;
        value = (value << 8) | static_cast<unsigned char>(bytes[at + byte]);
      }
      image.pixels.push_back(value & 0xffffffu);
    }
  }
  return image;
}

bool isInk(std::uint32_t pixel) {
  const auto channel = [&](int shift) { return (pixel >> shift) & 0xffu; };
  return channel(16) < 128 && channel(8) < 128 && channel(0) < 128;
}

struct Point {
  int x = 0;
  int y = 0;
};

// The buttons of a bubble, left to right: the labels on its lowest line of
// text. Words of one label lie closer together than two labels do.
std::vector<Point> buttonsOf(const Image& bubble) {
  // The rounded corners outside the bubble are black too: look inside.
  constexpr int kInset = 12;
  constexpr int kGapBetweenLabels = 16;
  const auto rowHasInk = [&](int y) {
    for (int x = kInset; x < bubble.width - kInset; ++x) {
      if (isInk(bubble.at(x, y))) return true;
    }
    return false;
  };
  int bottom = bubble.height - kInset - 1;
  while (bottom >= kInset && !rowHasInk(bottom)) --bottom;
  int top = bottom;
  while (top > kInset && rowHasInk(top - 1)) --top;
  if (bottom < kInset) return {};

  std::vector<Point> buttons;
  int first = -1;
  int last = -1;
  const auto close = [&] {
    if (first >= 0) buttons.push_back({(first + last) / 2, (top + bottom) / 2});
  };
  for (int x = kInset; x < bubble.width - kInset; ++x) {
    bool ink = false;
    for (int y = top; y <= bottom && !ink; ++y) ink = isInk(bubble.at(x, y));
    if (!ink) continue;
    if (first < 0 || x - last > kGapBetweenLabels) {
      close();
      first = x;
    }
    last = x;
  }
  close();
  return buttons;
}

class WithNotificationDaemon : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {kServerPath, kXdotool, kXwd, kXvfb, kGdbus}) {
      if (::access(program, X_OK) != 0) GTEST_SKIP() << program << " is not installed";
    }
    display_.emplace(std::vector<std::string>{"-screen", "0", "1280x1024x24"});
    onDisplay_ = onSessionBus(bus_.address());
    onDisplay_.environment.emplace_back("DISPLAY", display_->name());
    serverEnvironment_ = onDisplay_;
    serverEnvironment_.environment.emplace_back("GDK_BACKEND", "x11");
    serverEnvironment_.environment.emplace_back("NO_AT_BRIDGE", "1");
    serverEnvironment_.environment.emplace_back("GSETTINGS_BACKEND", "memory");

    startServer();
    if (HasFatalFailure()) return;
    // Away from where bubbles appear, so that none is drawn hovered.
    ASSERT_EQ(xdotool({"mousemove", "0", "1000"}), 0);
  }

  void TearDown() override { ::unlink(kTestFifoPath); }

  void startServer() {
    const std::string before = serviceOwner();
    server_.emplace(ChildProcess::start(kServerPath, {"notification-daemon"}, serverEnvironment_));
    ASSERT_TRUE(waitUntil([&] {
      const std::string owner = serviceOwner();
      return !owner.empty() && owner != before;
    })) << "notification-daemon did not come up: "
        << server_->stderrText();
  }

  void stopServer() {
    server_->signal(SIGTERM);
    ASSERT_TRUE(server_->wait(10s));
    ASSERT_TRUE(waitUntil([&] { return serviceOwner().empty() && bubbles().empty(); }));
  }

  // Calls a method on the bus with gdbus, which takes its arguments in
  // GVariant's text form; the test itself starts no D-Bus threads. The
  // reply as gdbus prints it, or empty when the call failed.
  std::optional<std::string> call(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"gdbus", "call", "--session", "--timeout", "10"});
    auto done = ChildProcess::run(kGdbus, std::move(arguments), onDisplay_, 30s);
    if (done.status != 0) return std::nullopt;
    return done.out;
  }

  // The unique name that owns the notification service; empty when none.
  std::string serviceOwner() {
    const auto reply = call({"--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus", "--method",
                             "org.freedesktop.DBus.GetNameOwner", "org.freedesktop.Notifications"});
    if (!reply) return "";
    // ('unique name',)
    const auto open = reply->find('\'');
    const auto close = reply->rfind('\'');
    return open != std::string::npos && close > open ? reply->substr(open + 1, close - open - 1) : "";
  }

  // Shows a notification of the test's own, straight to the server.
  void notifyDirectly(const std::string& summary, const std::string& body, const std::vector<std::string>& actions) {
    std::vector<std::string> arguments = {"--dest",
                                          "org.freedesktop.Notifications",
                                          "--object-path",
                                          "/org/freedesktop/Notifications",
                                          "--method",
                                          "org.freedesktop.Notifications.Notify",
                                          "--",
                                          "'reference'",
                                          "uint32 0",
                                          "''",
                                          asGVariantText(summary),
                                          asGVariantText(body)};
    std::string list = "@as [";
    for (const auto& action : actions) list += (list.back() == '[' ? "" : ", ") + asGVariantText(action);
    arguments.push_back(list + "]");
    arguments.push_back("@a{sv} {}");
    arguments.push_back("-1");
    EXPECT_TRUE(call(std::move(arguments))) << "Notify failed";
  }

  static std::string asGVariantText(const std::string& text) {
    GVariant* value = g_variant_ref_sink(g_variant_new_string(text.c_str()));
    gchar* printed = g_variant_print(value, FALSE);
    std::string result = printed;
    g_free(printed);
    g_variant_unref(value);
    return result;
  }

  int xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return ChildProcess::run(kXdotool, std::move(arguments), onDisplay_, 30s).status.value_or(-1);
  }

  // The bubbles on screen, by window id.
  std::vector<std::string> bubbles() {
    const auto found = ChildProcess::run(kXdotool, {"xdotool", "search", "--onlyvisible", "--name", "^Notification$"},
                                         onDisplay_, 30s);
    std::vector<std::string> windows;
    std::string line;
    for (const char c : found.out) {
      if (c != '\n') {
        line += c;
      } else if (!line.empty()) {
        windows.push_back(std::move(line));
        line.clear();
      }
    }
    return windows;
  }

  // The one bubble on screen, once it is there.
  std::optional<std::string> theBubble() {
    std::vector<std::string> shown;
    if (!waitUntil([&] {
          shown = bubbles();
          return shown.size() == 1;
        })) {
      ADD_FAILURE() << shown.size() << " bubbles on screen where one should be";
      return std::nullopt;
    }
    return shown.front();
  }

  std::optional<Image> capture(const std::string& window) {
    return parseXwd(ChildProcess::run(kXwd, {"xwd", "-silent", "-id", window}, onDisplay_, 30s).out);
  }

  // The bubble as drawn: with its buttons, and two captures in a row alike,
  // the second taken after the server has had time to draw once more.
  std::optional<Image> drawn(const std::string& window) {
    std::optional<Image> last = capture(window);
    std::optional<Image> settled;
    waitUntil(
        [&] {
          std::this_thread::sleep_for(50ms);
          auto next = capture(window);
          if (next && last && *next == *last && !buttonsOf(*next).empty()) {
            settled = std::move(next);
            return true;
          }
          last = std::move(next);
          return false;
        },
        10s);
    return settled;
  }

  void click(const std::string& window, Point at) {
    ASSERT_EQ(xdotool({"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y), "click", "1",
                       "mousemove", "0", "1000"}),
              0);
  }

  // A point on the bubble away from its text, its buttons and its close
  // button: a click there is the server's default action.
  static Point onTheBubble() { return {30, 30}; }

  // The next event line of the daemon, or a failure naming what is missing.
  json nextLine(ChildProcess& daemon, const char* what) {
    const auto line = daemon.readStdoutLine(30s);
    if (!line) {
      ADD_FAILURE() << "no line for " << what << "; the daemon said: " << daemon.stderrText();
      return json();
    }
    return json::parse(*line);
  }

  static void expectNoMoreLines(ChildProcess& daemon) {
    // Long enough for a second report of the same click to have come.
    const auto extra = daemon.readStdoutLine(1500ms);
    EXPECT_FALSE(extra) << "unexpected line: " << extra.value_or("");
  }

  static json clicked(const char* event, const char* id, const char* account, const char* message) {
    return json{{"event", event}, {"id", id}, {"accountId", account}, {"messageId", message}};
  }

  test_support::DbusSession bus_;
  std::optional<test_support::XvfbDisplay> display_;  // once the programs are known to be there
  ChildProcess::Options onDisplay_;                   // on the display and on the private bus
  ChildProcess::Options serverEnvironment_;
  std::optional<ChildProcess> server_;
};

std::string markupEscapedByGlib(const std::string& text) {
  gchar* escaped = g_markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
  std::string result = escaped;
  g_free(escaped);
  return result;
}

TEST_F(WithNotificationDaemon, ShowsMailTextExactlyWithBothButtonsAndReportsAClickOnTheBubbleOnce) {
  auto daemon = startDaemon(onSessionBus(bus_.address()));
  const struct {
    const char* title;
    const char* subtitle;
    const char* body;
    // Whether the server, taking the text as markup, draws something else;
    // it draws text that does not parse as markup as it is.
    bool drawnOtherwiseAsMarkup;
  } cases[] = {
      {.title = "<i>Ana</i> & Bo",
       .subtitle = "Re: <b>x</b>",
       .body = "fish &amp; chips",
       .drawnOtherwiseAsMarkup = true},
      {.title = "a<b",
       .subtitle = "if a<b and c>d then",
       .body = "Tom & \"Jerry\" 'n' <b>x</b>",
       .drawnOtherwiseAsMarkup = false},
  };
  int shownCount = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.title);
    const std::string id = "n" + std::to_string(++shownCount);
    writeToFifo(json{{"command", "SHOW_NOTIFICATION"},
                     {"id", id},
                     {"title", row.title},
                     {"subtitle", row.subtitle},
                     {"body", row.body},
                     {"accountId", "ana@example.com"},
                     {"messageId", "m"}}
                    .dump() +
                "\n");
    const auto bubble = theBubble();
    ASSERT_TRUE(bubble);
    const auto shown = drawn(*bubble);
    ASSERT_TRUE(shown);
    ASSERT_EQ(buttonsOf(*shown).size(), 2u) << "notification-daemon shows every action but the default as a button";
    click(*bubble, onTheBubble());
    EXPECT_EQ(nextLine(daemon, "the click on the bubble"),
              clicked("NOTIFICATION_CLICKED", id.c_str(), "ana@example.com", "m"));
    ASSERT_TRUE(waitUntil([&] { return bubbles().empty(); }));

    // What the server draws for the exact text with "Open" and "Open in New
    // Panel" as its buttons, and for the same text taken as markup.
    const auto reference = [&](const std::string& shownBody) -> std::optional<Image> {
      notifyDirectly(row.title, shownBody, {"OPEN_ACTION", "Open", "OPEN_NEW_PANEL_ACTION", "Open in New Panel"});
      const auto window = theBubble();
      if (!window) return std::nullopt;
      auto image = drawn(*window);
      // The server takes a closed bubble off only when it would have
      // expired; a click takes it off at once.
      click(*window, onTheBubble());
      waitUntil([&] { return bubbles().empty(); });
      return image;
    };
    const std::string text = std::string(row.subtitle) + "\n" + row.body;
    const auto exact = reference(markupEscapedByGlib(text));
    ASSERT_TRUE(exact);
    EXPECT_TRUE(*shown == *exact) << "the bubble does not show the mail text exactly";
    if (row.drawnOtherwiseAsMarkup) {
      const auto asMarkup = reference(text);
      ASSERT_TRUE(asMarkup);
      EXPECT_FALSE(*asMarkup == *exact) << "the server draws markup and text alike: the comparison proves nothing";
    }
  }
  expectNoMoreLines(daemon);

  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithNotificationDaemon, ReportsEachButtonAsItsOwnAction) {
  auto daemon = startDaemon(onSessionBus(bus_.address()));
  const struct {
    Point (*button)(const std::vector<Point>&);
    const char* event;
  } cases[] = {
      {.button = [](const std::vector<Point>& buttons) { return buttons.front(); }, .event = "NOTIFICATION_CLICKED"},
      {.button = [](const std::vector<Point>& buttons) { return buttons.back(); },
       .event = "NOTIFICATION_CLICKED_NEW_PANEL"},
  };
  int shownCount = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.event);
    const std::string id = "n" + std::to_string(++shownCount);
    writeToFifo(json{{"command", "SHOW_NOTIFICATION"},
                     {"id", id},
                     {"title", "Mail " + id},
                     {"body", "A few words"},
                     {"accountId", "a"},
                     {"messageId", "m"}}
                    .dump() +
                "\n");
    const auto bubble = theBubble();
    ASSERT_TRUE(bubble);
    const auto shown = drawn(*bubble);
    ASSERT_TRUE(shown);
    const auto buttons = buttonsOf(*shown);
    ASSERT_EQ(buttons.size(), 2u);
    click(*bubble, row.button(buttons));
    EXPECT_EQ(nextLine(daemon, row.event), clicked(row.event, id.c_str(), "a", "m"));
    ASSERT_TRUE(waitUntil([&] { return bubbles().empty(); }));
  }
  expectNoMoreLines(daemon);

  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithNotificationDaemon, AfterTheServerRestartsAClickIsReportedOnceForTheNewNotification) {
  auto daemon = startDaemon(onSessionBus(bus_.address()));
  // The old server's first notification, left on screen: its id is 1.
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"old","title":"Before","accountId":"a","messageId":"m0"})"
              "\n");
  ASSERT_TRUE(theBubble());
  stopServer();
  startServer();

  // The new server counts from 1 again.
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"new","title":"After","accountId":"b","messageId":"m1"})"
              "\n");
  const auto bubble = theBubble();
  ASSERT_TRUE(bubble);
  click(*bubble, onTheBubble());
  EXPECT_EQ(nextLine(daemon, "the click after the restart"), clicked("NOTIFICATION_CLICKED", "new", "b", "m1"));
  expectNoMoreLines(daemon);

  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(WithNotificationDaemon, NotificationsShownAfterOneExpiredAreStillClickable) {
  auto daemon = startDaemon(onSessionBus(bus_.address()));
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"n1","title":"First","accountId":"a","messageId":"m1"})"
              "\n");
  ASSERT_TRUE(theBubble());
  // The server takes it off the screen by itself and tells no one.
  ASSERT_TRUE(waitUntil([&] { return bubbles().empty(); }));

  const struct {
    const char* line;
    const char* id;
    const char* message;
  } cases[] = {
      // A new one, with the next id.
      {.line = R"({"command":"SHOW_NOTIFICATION","id":"n2","title":"Second","accountId":"a","messageId":"m2"})",
       .id = "n2",
       .message = "m2"},
      // The expired one again, in place of what the server no longer shows.
      {.line = R"({"command":"SHOW_NOTIFICATION","id":"n1","title":"First again","accountId":"a","messageId":"m3"})",
       .id = "n1",
       .message = "m3"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.line);
    writeToFifo(std::string(row.line) + "\n");
    const auto bubble = theBubble();
    ASSERT_TRUE(bubble);
    click(*bubble, onTheBubble());
    EXPECT_EQ(nextLine(daemon, "the click"), clicked("NOTIFICATION_CLICKED", row.id, "a", row.message));
    ASSERT_TRUE(waitUntil([&] { return bubbles().empty(); }));
  }
  expectNoMoreLines(daemon);

  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

}  // namespace
}  // namespace notifications_helper
