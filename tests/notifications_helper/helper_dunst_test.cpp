// The built helper against a real notification server: dunst from Debian,
// under Xvfb, on a private session bus. dunst's action menu goes through a
// scripted dmenu that records what it is offered and picks a line.
#include "tests/notifications_helper/helper_process.hpp"
#include "tests/support/dbus_session.hpp"
#include "tests/support/wait_until.hpp"
#include "tests/support/xvfb_display.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace notifications_helper {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;
using test_support::waitUntil;

// What dunst shows for `markup`: the text Pango would render.
std::string renderedText(const std::string& markup) {
  std::string text;
  GMarkupParser parser{};
  // Only text is handled, so tags vanish and entities arrive decoded: "<b>x</b> &lt; y" gives "x <
  // y". The text may come in several pieces that are not NUL-terminated, hence the append with a
  // length. The lambda captures nothing because it must convert to a C function pointer; the
  // string comes in through `data`.
  parser.text = [](GMarkupParseContext*, const gchar* part, gsize length, gpointer data, GError**) {
    static_cast<std::string*>(data)->append(part, length);
  };
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, G_MARKUP_DEFAULT_FLAGS, &text, nullptr);
  // GMarkup accepts text only inside an element, so the fragment gets a root of its own.
  const std::string document = "<markup>" + markup + "</markup>";
  GError* error = nullptr;
  // The second call finds elements left open. It runs only if the first succeeded, because GLib
  // must not be handed an error that is already set.
  const bool parsed =
      g_markup_parse_context_parse(context, document.data(), static_cast<gssize>(document.size()), &error) &&
      g_markup_parse_context_end_parse(context, &error);
  g_markup_parse_context_free(context);
  if (!parsed) {
    // The error becomes the returned text, so a comparison with the expected text fails and shows
    // the reason.
    text = std::string("<unparsable: ") + error->message + ">";
    g_error_free(error);
  }
  return text;
}

// A file that cannot be opened gives an empty string, which lets failure messages call this
// without a check.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WithDunst : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/tovanu-dunst-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // The script writes the menu under another name and then renames it, so whoever sees "offered"
    // finds it complete.
    const auto dmenu = folder_ / "dmenu";
    // Records the menu, answers with the chosen line (none until one is
    // chosen), then says it has answered.
    std::ofstream(dmenu) << "#!/bin/sh\ncd '" << folder_.string()
                         << "'\ncat > offered.part && mv offered.part offered\ncat choice 2>/dev/null\n"
                            "touch answered\n";
    std::filesystem::permissions(dmenu, std::filesystem::perms::owner_all);
    // With full markup dunst parses the body, so mail text that was not escaped would show up as
    // lost or broken text. A timeout of 0 keeps notifications on screen, so the displayed count
    // changes only when the test acts.
    std::ofstream(folder_ / "dunstrc") << "[global]\n    markup = full\n    dmenu = " << dmenu.string()
                                       << " -p dunst\n[urgency_normal]\n    timeout = 0\n";

    environment_ = onSessionBus(bus_.address());
    environment_.environment.emplace_back("DISPLAY", display_.name());
    // dunst can also draw on Wayland; without this variable it stays on the Xvfb display even when
    // the tests are run from a Wayland session.
    environment_.unset = {"WAYLAND_DISPLAY"};
    dunst_.emplace(
        ChildProcess::start("/usr/bin/dunst", {"dunst", "-conf", (folder_ / "dunstrc").string()}, environment_));
    // dunstctl asks dunst over the bus, so its first success shows that dunst is there and
    // answering.
    ASSERT_TRUE(waitUntil([&] {
      return dunstctl({"count", "displayed"}).first == 0;
    })) << "dunst did not come up: "
        << dunst_->stderrText();
  }

  void TearDown() override {
    ::unlink(kTestFifoPath);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The exit status and standard output of dunstctl.
  std::pair<int, std::string> dunstctl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "dunstctl");
    auto run = ChildProcess::start("/usr/bin/dunstctl", arguments, environment_);
    const auto status = run.wait(30s);
    // A dunstctl that has not ended after 30 seconds yields -1, which the callers' comparison with
    // 0 treats as a failure.
    return {status.value_or(-1), run.stdoutText()};
  }

  int displayed() {
    const auto [status, text] = dunstctl({"count", "displayed"});
    // A failed query gives -1 instead of 0, so it cannot pass for an empty screen.
    return status == 0 ? std::atoi(text.c_str()) : -1;
  }

  std::filesystem::path folder_;
  test_support::DbusSession bus_;
  test_support::XvfbDisplay display_;
  ChildProcess::Options environment_;
  // Started in SetUp, since its configuration must be written first. Being the last member it is
  // destroyed first, while its display and bus still exist.
  std::optional<ChildProcess> dunst_;
};

TEST_F(WithDunst, ShowsMailTextAsGivenAndReportsTheDefaultActionAndTheNewPanel) {
  auto daemon = startDaemon(onSessionBus(bus_.address()));
  const json first = {{"command", "SHOW_NOTIFICATION"},
                      {"id", "n1"},
                      {"title", "<b>Ana</b> & Bo"},
                      {"subtitle", "Re: a<b"},
                      {"body", "if a<b and c>d then \"ok\" & 'done'"},
                      {"accountId", "ana@example.com"},
                      {"messageId", "m1"}};
  writeToFifo(first.dump() + "\n");
  ASSERT_TRUE(waitUntil([&] { return displayed() == 1; }));

  // The default action: a click on the notification itself.
  ASSERT_EQ(dunstctl({"action", "0"}).first, 0);
  const auto open = daemon.readStdoutLine(30s);
  ASSERT_TRUE(open);
  EXPECT_EQ(
      json::parse(*open),
      (json{{"event", "NOTIFICATION_CLICKED"}, {"id", "n1"}, {"accountId", "ana@example.com"}, {"messageId", "m1"}}));

  // "Open in New Panel" from dunst's menu, which offers "Open" once.
  ASSERT_EQ(dunstctl({"close-all"}).first, 0);
  writeToFifo(R"({"command":"SHOW_NOTIFICATION","id":"n2","title":"Second","accountId":"a","messageId":"m2"})"
              "\n");
  ASSERT_TRUE(waitUntil([&] { return displayed() == 1; }));
  // No "choice" file exists yet, so this first menu picks nothing and only records what dunst
  // offers.
  ASSERT_EQ(dunstctl({"context"}).first, 0);
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(folder_ / "answered"); }));
  // Removed so that the wait further down sees the answer of the second menu, not this one.
  std::filesystem::remove(folder_ / "answered");
  std::vector<std::string> offered;
  {
    std::istringstream lines(readFile(folder_ / "offered"));
    for (std::string line; std::getline(lines, line);) offered.push_back(line);
  }
  const auto count = [&](const std::string& label) {
    // rfind with position 0 tests for a prefix. Because the summary follows the label, "#Open
    // (Second)" counts for "Open" while "#Open in New Panel (Second)" does not. A count of one
    // also shows that the default action does not appear as a second "Open".
    return std::count_if(offered.begin(), offered.end(),
                         [&](const std::string& line) { return line.rfind("#" + label + " (Second)", 0) == 0; });
  };
  EXPECT_EQ(count("Open"), 1) << readFile(folder_ / "offered");
  EXPECT_EQ(count("Open in New Panel"), 1) << readFile(folder_ / "offered");
  const auto newPanel = std::find_if(offered.begin(), offered.end(), [](const std::string& line) {
    return line.find("OPEN_NEW_PANEL_ACTION]") != std::string::npos;
  });
  ASSERT_NE(newPanel, offered.end()) << readFile(folder_ / "offered");
  // The line goes back exactly as it was offered, as the script's answer to the next menu.
  std::ofstream(folder_ / "choice") << *newPanel << "\n";
  // dunst ignores a menu asked for while it is still done with the last.
  ASSERT_TRUE(waitUntil([&] {
    // Each attempt asks for the menu again and gives the script half a second to answer before the
    // outer wait retries.
    if (dunstctl({"context"}).first != 0) return false;
    return waitUntil([&] { return std::filesystem::exists(folder_ / "answered"); }, 500ms);
  }));
  const auto panel = daemon.readStdoutLine(30s);
  ASSERT_TRUE(panel);
  EXPECT_EQ(json::parse(*panel),
            (json{{"event", "NOTIFICATION_CLICKED_NEW_PANEL"}, {"id", "n2"}, {"accountId", "a"}, {"messageId", "m2"}}));

  // What dunst holds for the first one, and the text it shows.
  ASSERT_EQ(dunstctl({"close-all"}).first, 0);
  const auto history = json::parse(dunstctl({"history"}).second);
  // Points into `history`, so it is valid only as long as that value lives. The title picks out
  // the first notification, as "Second" is in the history too.
  const json* held = nullptr;
  for (const auto& entry : history["data"][0]) {
    if (entry["summary"]["data"] == "<b>Ana</b> & Bo") held = &entry;
  }
  ASSERT_NE(held, nullptr) << history.dump();
  // dunst's message holds summary and body together as markup. Rendering it must give back the
  // mail text character by character, with the tags in the title visible as text.
  EXPECT_EQ(renderedText((*held)["message"]["data"].get<std::string>()),
            "<b>Ana</b> & Bo\nRe: a<b\nif a<b and c>d then \"ok\" & 'done'");
  (void)dunst_->readStdoutLine(200ms);  // takes in what dunst has written to standard error
  EXPECT_EQ(dunst_->stderrText().find("Unable to parse markup"), std::string::npos) << dunst_->stderrText();

  daemon.signal(SIGTERM);
  EXPECT_EQ(daemon.wait(10s), 0);
}

}  // namespace
}  // namespace notifications_helper
