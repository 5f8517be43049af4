#pragma once

#include "tests/support/child_process.hpp"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace notifications_helper {

inline constexpr char kTestFifoPath[] = "/tmp/tovanu-for-gmail-helper.pipe";

// The built helper, started as a child of the test.
inline std::string helperPath() { return TOVANU_HELPER_PATH; }

// The environment for a helper that must find no session bus, so the
// notification service is absent whatever the machine runs.
inline test_support::ChildProcess::Options withoutSessionBus() {
  test_support::ChildProcess::Options options;
  options.environment = {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tovanu-test-bus"}};
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  return options;
}

inline test_support::ChildProcess::Options onSessionBus(const std::string& address) {
  test_support::ChildProcess::Options options;
  options.environment = {{"DBUS_SESSION_BUS_ADDRESS", address}};
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  return options;
}

// True once the FIFO stands at its path, waiting at most `timeout`.
bool waitForFifo(std::chrono::milliseconds timeout);

// True when nothing is at the FIFO path.
bool fifoPathGone();

// The inode of the FIFO at the path; 0 when no FIFO is there.
ino_t inodeAtFifoPath();

// True once a FIFO other than the file with inode `old` stands at the path.
bool waitForFifoReplacing(ino_t old, std::chrono::milliseconds timeout);

// True once a process holds the FIFO at the path open for reading: a daemon
// makes its FIFO a moment before it opens it.
bool waitForReader(std::chrono::milliseconds timeout);

// Opens the FIFO as a client does, once the daemon holds it open, writes
// `bytes` whole, and closes it.
void writeToFifo(const std::string& bytes);

// Starts `helper --daemon` and waits until it holds its FIFO open.
test_support::ChildProcess startDaemon(const test_support::ChildProcess::Options& options);

}  // namespace notifications_helper
