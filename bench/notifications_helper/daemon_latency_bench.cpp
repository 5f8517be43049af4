// Latency from a FIFO write to the CHECK_PERMISSION line on the daemon's
// standard output, through the running daemon and a notification server on
// a private D-Bus session; then the idle daemon's resident memory.
#include "tests/support/child_process.hpp"
#include "tests/support/dbus_session.hpp"
#include "tests/support/fake_notification_server.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kFifo[] = "/tmp/tovanu-for-gmail-helper.pipe";

// Scans the process's status file under /proc for the resident set size. The result is -1 when the
// file cannot be opened, as for a process that is gone, or has no such line.
long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // Six characters are the length of "VmRSS:"; std::stol skips the blanks after it and stops at
    // the unit, so "VmRSS:   5120 kB" gives 5120.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 2000;

  test_support::DbusSession bus;
  test_support::FakeNotificationServer server(bus.address());
  if (!server.waitReady()) {
    std::fprintf(stderr, "the test notification server did not start\n");
    return 1;
  }
  ::unlink(kFifo);
  test_support::ChildProcess::Options options;
  // The daemon has to join the same private bus as the test server, or its questions would go to
  // the desktop's real notification service.
  options.environment = {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}};
  auto daemon =
      test_support::ChildProcess::start(TOVANU_HELPER_PATH, {"tovanu-notifications-helper", "--daemon"}, options);
  struct stat info {};
  // Polls for up to 1000 × 5 ms, about five seconds. The old path was unlinked before the start,
  // so a successful stat means that the FIFO has been made anew.
  for (int i = 0; i < 1000 && ::stat(kFifo, &info) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  // Lets start-up work settle, and reads the memory before any command is sent, so the figure is
  // that of a daemon that has handled nothing yet.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long idleKiB = residentKiB(daemon.pid());

  // Opening a FIFO for writing only blocks until some process has it open for reading.
  const int fifo = ::open(kFifo, O_WRONLY);
  if (fifo < 0) {
    std::fprintf(stderr, "cannot open the FIFO\n");
    return 1;
  }
  const std::string command = "{\"command\":\"CHECK_PERMISSION\"}\n";
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(rounds));
  for (int i = 0; i < rounds + 100; ++i) {
    const auto start = Clock::now();
    if (::write(fifo, command.data(), command.size()) != static_cast<ssize_t>(command.size())) return 1;
    // Waiting for the answer before the next write keeps one command in flight, so a sample holds
    // no queueing behind earlier commands.
    if (!daemon.readStdoutLine(std::chrono::seconds(10))) {
      std::fprintf(stderr, "no response to command %d\n%s", i, daemon.stderrText().c_str());
      return 1;
    }
    const auto took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    // The server reports every question it answers; keep its output pipe
    // from filling up.
    if (i % 32 == 0) server.nextEvent("none", std::chrono::milliseconds(5));
    if (i >= 100) micros.push_back(took);  // the first hundred warm up
  }
  ::write(fifo, "{\"command\":\"SHUTDOWN\"}\n", 23);
  ::close(fifo);
  daemon.wait(std::chrono::seconds(10));

  std::sort(micros.begin(), micros.end());
  // Needs the samples sorted. The index is rounded down: with 2000 samples, 0.99 × 1999 = 1979.01
  // picks index 1979.
  const auto at = [&](double q) {
    return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  std::printf("CHECK_PERMISSION round trip over %d commands: median %.1f us, p99 %.1f us, max %.1f us\n", rounds,
              at(0.5), at(0.99), micros.back());
  std::printf("idle daemon resident memory: %ld KiB\n", idleKiB);
  return 0;
}
