// What one notification costs, side by side in one run against the same
// server (the test notification server on a private D-Bus session, which
// never closes what it shows):
// - CPU time of the running daemon per SHOW_NOTIFICATION, and of one
//   `notify-send` process per notification, and their ratio, three ways:
//   - batched: lines written 50 at a time, as a busy client writes them;
//   - one at a time, back to back: each line written as soon as the
//     previous one's Notify reached the server (its reply may still be on
//     its way to the daemon, so the daemon may hear that reply and the next
//     line in one wake-up);
//   - lone: one at a time with a pause after each Notify reached the
//     server, so that the daemon has heard the reply and gone idle before
//     the next line comes, as it does for a client that gets one mail at a
//     time; with where that CPU went, thread by thread;
// - latency from the FIFO write to the Notify call arriving at the server
//   (median and 99th percentile), one notification at a time;
// - the daemon's resident memory after 1,000 and after 10,000
//   notifications that were never closed; again for notifications without
//   ids, which leave no entry in the manager's table of pending
//   notifications (kept until clicked, for the life of the process), so
//   that what remains is the desktop center's own, bounded, state.
//
// Arguments, all optional: the number of batched notifications (10,000),
// of one-at-a-time rounds (2,000; half as many lone ones), of notify-send
// runs (300), and the daemon to measure (the one built with this
// benchmark), so that two builds can be measured by the same harness.
#include "tests/support/child_process.hpp"
#include "tests/support/dbus_session.hpp"
#include "tests/support/fake_notification_server.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using test_support::ChildProcess;

constexpr char kFifo[] = "/tmp/tovanu-for-gmail-helper.pipe";

// After a lone notification's Notify reached the server: long enough for the
// reply to reach the daemon and for every thread of it to go idle again.
constexpr auto kLonePause = 2ms;

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// CPU time of each thread of `pid` so far, in nanoseconds, by thread name
// (the main thread has the program's name; the queues' threads the last
// part of their labels).
std::map<std::string, double> cpuNanosecondsByThread(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::map<std::string, double> threads;
  DIR* folder = ::opendir(tasks.c_str());
  if (folder == nullptr) return threads;
  while (const dirent* entry = ::readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const std::string task = tasks + "/" + entry->d_name;
    std::ifstream comm(task + "/comm");
    std::string name;
    std::getline(comm, name);
    if (std::string(entry->d_name) == std::to_string(pid)) name = "main";
    std::ifstream schedstat(task + "/schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu) threads[name] += onCpu;
  }
  ::closedir(folder);
  return threads;
}

double cpuNanoseconds(pid_t pid) {
  double total = 0;
  for (const auto& [name, nanoseconds] : cpuNanosecondsByThread(pid)) total += nanoseconds;
  return total;
}

double childrenCpuNanoseconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto nanoseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_usec) * 1e3;
  };
  return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

std::string showLine(int i, bool withIds = true) {
  return R"({"command":"SHOW_NOTIFICATION","id":"n)" + std::to_string(i) +
         R"(","title":"Ana Souza","subtitle":"Quarterly numbers","body":"Here are the figures we talked about")" +
         (withIds ? R"(,"accountId":"ana@example.com","messageId":"m)" + std::to_string(i) + "\"" : std::string()) +
         "}\n";
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

double at(std::vector<double>& values, double quantile) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  const int notifications = argc > 1 ? std::stoi(argv[1]) : 10'000;
  const int latencyRounds = argc > 2 ? std::stoi(argv[2]) : 2'000;
  const int notifySends = argc > 3 ? std::stoi(argv[3]) : 300;
  const std::string helper = argc > 4 ? argv[4] : TOVANU_HELPER_PATH;
  const int loneRounds = std::max(1, latencyRounds / 2);

  test_support::DbusSession bus;
  test_support::FakeNotificationServer server(bus.address());
  if (!server.waitReady()) {
    std::fprintf(stderr, "the test notification server did not start\n");
    return 1;
  }
  ChildProcess::Options options;
  options.environment = {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}};
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  int sent = 0;
  const auto waitForNotifies = [&](int count) {
    for (int i = 0; i < count; ++i) {
      if (!server.nextNotify(10s)) {
        std::fprintf(stderr, "the server saw no Notify for notification %d\n", sent);
        std::exit(1);
      }
    }
  };
  struct Daemon {
    ChildProcess process;
    int fifo;
  };
  const auto startDaemon = [&] {
    ::unlink(kFifo);
    auto process = ChildProcess::start(helper, {"tovanu-notifications-helper", "--daemon"}, options);
    struct stat info {};
    for (int i = 0; i < 2000 && ::stat(kFifo, &info) != 0; ++i) std::this_thread::sleep_for(5ms);
    const int fifo = ::open(kFifo, O_WRONLY);
    if (fifo < 0) {
      std::fprintf(stderr, "cannot open the FIFO\n");
      std::exit(1);
    }
    // Warm-up: the connection, the server's traits, the allocator.
    for (int i = 0; i < 100; ++i) writeAll(fifo, showLine(sent++));
    waitForNotifies(100);
    return Daemon{std::move(process), fifo};
  };
  const auto stopDaemon = [&](Daemon& daemon) {
    writeAll(daemon.fifo, "{\"command\":\"SHUTDOWN\"}\n");
    ::close(daemon.fifo);
    daemon.process.wait(10s);
  };
  // Lines written in batches, as a busy client would; the resident memory
  // after the first 1,000 and after all.
  const auto showMany = [&](Daemon& daemon, bool withIds) {
    constexpr int kBatch = 50;
    std::pair<long, long> resident{-1, -1};
    for (int done = 0; done < notifications; done += kBatch) {
      std::string batch;
      for (int i = 0; i < kBatch; ++i) batch += showLine(sent++, withIds);
      writeAll(daemon.fifo, batch);
      waitForNotifies(kBatch);
      if (done + kBatch == 1000) resident.first = residentKiB(daemon.process.pid());
    }
    std::this_thread::sleep_for(200ms);  // the last replies are heard
    resident.second = residentKiB(daemon.process.pid());
    return resident;
  };

  // Without ids first, in a daemon of its own.
  auto withoutIds = startDaemon();
  const auto residentWithoutIds = showMany(withoutIds, false);
  stopDaemon(withoutIds);

  auto measured = startDaemon();
  const int fifo = measured.fifo;
  auto& daemon = measured.process;
  const double daemonBefore = cpuNanoseconds(daemon.pid());
  const auto residentWithIds = showMany(measured, true);
  const double daemonBatched = (cpuNanoseconds(daemon.pid()) - daemonBefore) / notifications;

  // One at a time, back to back; the latency.
  const double backToBackBefore = cpuNanoseconds(daemon.pid());
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(latencyRounds));
  for (int i = 0; i < latencyRounds; ++i) {
    const std::string line = showLine(sent++);
    const auto start =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    writeAll(fifo, line);
    const auto notify = server.nextNotify(10s);
    if (!notify) return 1;
    micros.push_back(static_cast<double>((*notify)["at_us"].get<long long>() - start));
  }
  std::this_thread::sleep_for(200ms);  // the last reply is heard
  const double daemonBackToBack = (cpuNanoseconds(daemon.pid()) - backToBackBefore) / latencyRounds;

  // Lone: each reply heard before the next line.
  const auto loneBefore = cpuNanosecondsByThread(daemon.pid());
  for (int i = 0; i < loneRounds; ++i) {
    writeAll(fifo, showLine(sent++));
    waitForNotifies(1);
    std::this_thread::sleep_for(kLonePause);
  }
  const auto loneAfter = cpuNanosecondsByThread(daemon.pid());
  double daemonLone = 0;
  std::string loneThreads;
  for (const auto& [name, nanoseconds] : loneAfter) {
    const auto before = loneBefore.find(name);
    const double perNotification = (nanoseconds - (before != loneBefore.end() ? before->second : 0.0)) / loneRounds;
    daemonLone += perNotification;
    char part[64];
    std::snprintf(part, sizeof part, "%s%s %.1f", loneThreads.empty() ? "" : ", ", name.c_str(), perNotification / 1e3);
    loneThreads += part;
  }

  // One notify-send per notification, against the same server.
  const double childrenBefore = childrenCpuNanoseconds();
  for (int i = 0; i < notifySends; ++i) {
    auto send = ChildProcess::start("/usr/bin/notify-send",
                                    {"notify-send", "-a", "bench", "Ana Souza", "Here are the figures we talked about"},
                                    options);
    if (send.wait(10s) != 0) {
      std::fprintf(stderr, "notify-send failed: %s\n", send.stderrText().c_str());
      return 1;
    }
    waitForNotifies(1);
  }
  const double notifySend = (childrenCpuNanoseconds() - childrenBefore) / notifySends;

  stopDaemon(measured);

  std::printf("CPU per notification, notify-send (one process each, %d runs): %.1f us\n", notifySends,
              notifySend / 1e3);
  std::printf("  daemon, batched (%d lines written 50 at a time): %.1f us, %.0fx less than notify-send\n",
              notifications, daemonBatched / 1e3, notifySend / daemonBatched);
  std::printf(
      "  daemon, one at a time back to back (%d lines, each written once the previous reached the server): "
      "%.1f us, %.0fx less than notify-send\n",
      latencyRounds, daemonBackToBack / 1e3, notifySend / daemonBackToBack);
  std::printf(
      "  daemon, lone (%d lines, each written once the previous one's reply was heard): %.1f us, %.0fx less than "
      "notify-send\n",
      loneRounds, daemonLone / 1e3, notifySend / daemonLone);
  std::printf("    lone, by thread (us): %s\n", loneThreads.c_str());
  std::printf("FIFO write to Notify at the server over %d notifications: median %.1f us, p99 %.1f us\n", latencyRounds,
              at(micros, 0.5), at(micros, 0.99));
  std::printf("daemon resident memory, notifications never closed: %ld KiB after 1,000, %ld KiB after %d\n",
              residentWithIds.first, residentWithIds.second, notifications + 100);
  std::printf("  the same without ids (no pending-notification entries): %ld KiB after 1,000, %ld KiB after %d\n",
              residentWithoutIds.first, residentWithoutIds.second, notifications + 100);
  return 0;
}
