/*
 * Runs a private dbus-daemon from a temporary folder that holds both its configuration and its
 * socket. The constructor writes the configuration, finds the program, starts it and blocks until
 * it prints its address, so a constructed session has an address to hand out. Teardown goes the
 * other way round: the daemon first, then the folder.
 */
#include "tests/support/dbus_session.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {
namespace {

// Tries the PATH entries from left to right and returns the first regular file: "/a:/b" gives
// /a/name, then /b/name. The default list serves only when PATH is unset; a PATH set to nothing
// skips the loop and throws.
std::string findProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / name;
    // With an error code, an entry that cannot be examined counts as no match instead of ending
    // the search with an exception.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  throw std::runtime_error(std::string(name) + " not found in PATH (Debian package dbus-daemon)");
}

std::filesystem::path makeTemporaryDirectory() {
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer, which afterwards holds
  // the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "tovanu-dbus-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The session bus as a test needs it: like the standard session
// configuration (with its limits, far above the built-in ones), without the
// standard service folders, so that nothing on this machine is started on
// demand and a missing server stays missing.
std::string configuration(const std::filesystem::path& directory) {
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:dir=" +
         directory.string() +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "  <limit name=\"max_replies_per_connection\">50000</limit>\n"
         "  <limit name=\"max_match_rules_per_connection\">50000</limit>\n"
         "</busconfig>\n";
}

}  // namespace

DbusSession::DbusSession(std::chrono::milliseconds timeout) : directory_(makeTemporaryDirectory()) {
  // A constructor that throws gets no destructor call, so the folder has to be removed here before
  // the exception goes on.
  try {
    const auto configPath = directory_ / "session.conf";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // daemon reads it.
    std::ofstream(configPath) << configuration(directory_);
    const std::string program = findProgram("dbus-daemon");
    // Without forking, the daemon stays the direct child that daemon_ controls; descriptor 1 sends
    // the address to the output read below.
    daemon_.emplace(ChildProcess::start(
        program, {program, "--config-file=" + configPath.string(), "--nofork", "--print-address=1"}));
    auto line = daemon_->readStdoutLine(timeout);
    if (!line || line->empty()) {
      throw std::runtime_error("dbus-daemon gave no address: " + daemon_->stderrText());
    }
    address_ = *line;
  } catch (...) {
    daemon_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    throw;
  }
}

DbusSession::~DbusSession() {
  daemon_.reset();  // kills and reaps it
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

void DbusSession::exportAddress() const { ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1); }

std::string unreachableBusAddress() {
  return "unix:path=" + (std::filesystem::temp_directory_path() / "tovanu-no-such-folder" / "bus").string();
}

}  // namespace test_support
