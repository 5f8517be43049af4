/*
 * Sets up signal handling, then runs the one mode named by the first argument. The daemon mode
 * never returns here; the one-shot modes hand their result back as the exit status. A missing or
 * unknown mode ends with status 1.
 */
#include "notifications_helper/notification_manager.hpp"
#include "notifications_helper/one_shot.hpp"
#include "notifications_helper/register_helper_bundle.hpp"
#include "notifications_helper/signal_handler.hpp"

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace notifications_helper;

int main(int argc, char* argv[]) {
  // Installed before any mode runs, so the daemon's FIFO never exists without them.
  std::signal(SIGTERM, signalHandler);
  std::signal(SIGINT, signalHandler);
  std::signal(SIGHUP, signalHandler);
  // A client that stops reading our output must not kill the daemon before
  // it has cleaned up; the failed write is dropped instead.
  std::signal(SIGPIPE, SIG_IGN);

  if (argc < 2) {
    std::fprintf(stderr, "Usage: %s --daemon | --check | --request\n", argc > 0 ? argv[0] : "");
    return 1;
  }
  // A callable, so the center is not obtained for an unknown mode.
  const auto center = []() -> user_notifications::NotificationCenter& {
    return user_notifications::NotificationCenter::currentNotificationCenter();
  };
  const char* mode = argv[1];
  if (std::strcmp(mode, "--daemon") == 0) {
    RegisterHelperBundle();
    // `startDaemon` is `[[noreturn]]`, so control cannot fall through to the tests below.
    NotificationManager::create(center())->startDaemon();
  }
  if (std::strcmp(mode, "--check") == 0) {
    auto manager = NotificationManager::create(center());
    return runCheck(*manager, stdout);
  }
  if (std::strcmp(mode, "--request") == 0) {
    auto manager = NotificationManager::create(center());
    return runRequest(*manager, stdout);
  }
  std::fprintf(stderr, "Unknown command: %s\n", mode);
  return 1;
}
