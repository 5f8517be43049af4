// How long the launcher takes to get the browser running, against starting
// the browser directly. Both are started alternately in the same run, from
// the spawn call to the first byte the started program writes, so the ratio
// of the medians compares like with like.
//
// Usage: launcher_startup_bench [iterations]   (default 2000)

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A fresh installation folder: the launcher in its bundle and the stand-in
// browser beside it.
struct Installation {
  fs::path root;
  fs::path launcher;
  fs::path browser;

  Installation() {
    std::string name = (fs::temp_directory_path() / "tovanu launcher bench XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = name;
    launcher = root / "Tovanu Login Launcher.app/Contents/MacOS/Tovanu Login Launcher";
    browser = root / "Tovanu Login.app/Contents/MacOS/Tovanu Login";
    place(TOVANU_LAUNCHER_PATH, launcher);
    place(TOVANU_RUNNING_SIGNAL_PATH, browser);
  }
  ~Installation() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  static void place(const fs::path& program, const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::copy_file(program, at, fs::copy_options::overwrite_existing);
    fs::permissions(at, fs::perms::owner_all);
  }
};

// Starts `program` and returns the time until it has written its first
// byte, in microseconds.
double timeToRunning(const fs::path& program) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  std::string name = program.filename().string();
  std::string argument = "--user-data-dir=/tmp/unused";
  char* argv[] = {name.data(), argument.data(), nullptr};

  pid_t pid = -1;
  const auto start = Clock::now();
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (rc != 0) {
    ::close(pipeEnds[0]);
    throw std::runtime_error("cannot start " + program.string());
  }
  char byte = 0;
  const ssize_t got = ::read(pipeEnds[0], &byte, 1);
  const auto running = Clock::now();
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(program.string() + " did not run as expected");
  }
  return std::chrono::duration<double, std::micro>(running - start).count();
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}

void print(const char* what, const std::vector<double>& times) {
  std::printf("%-28s median %8.1f us   p10 %8.1f us   p90 %8.1f us\n", what, percentile(times, 0.5),
              percentile(times, 0.1), percentile(times, 0.9));
}

}  // namespace

int main(int argc, char* argv[]) {
  const int iterations = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (iterations <= 0) {
    std::fprintf(stderr, "usage: %s [iterations]\n", argv[0]);
    return 2;
  }
  try {
    Installation installation;
    // Warm the page cache and the dynamic loader's files.
    for (int i = 0; i < 20; ++i) {
      timeToRunning(installation.browser);
      timeToRunning(installation.launcher);
    }
    std::vector<double> direct, launched;
    direct.reserve(static_cast<std::size_t>(iterations));
    launched.reserve(static_cast<std::size_t>(iterations));
    for (int i = 0; i < iterations; ++i) {
      // Swap the order every time, so neither side always goes first.
      if (i % 2 == 0) {
        direct.push_back(timeToRunning(installation.browser));
        launched.push_back(timeToRunning(installation.launcher));
      } else {
        launched.push_back(timeToRunning(installation.launcher));
        direct.push_back(timeToRunning(installation.browser));
      }
    }
    std::printf("iterations: %d each, alternating\n", iterations);
    print("browser started directly:", direct);
    print("browser through launcher:", launched);
    const double directMedian = percentile(direct, 0.5);
    const double launchedMedian = percentile(launched, 0.5);
    std::printf("launcher adds (medians):     %8.1f us\n", launchedMedian - directMedian);
    std::printf("ratio launcher/direct:       %8.2f\n", launchedMedian / directMedian);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
