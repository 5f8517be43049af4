#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A program started by a test as a real child process, with its standard
// input, output and error on pipes the test holds.
class ChildProcess {
 public:
  struct Options {
    // Variables added to (or replacing those of) the test's environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // Variables removed from the environment the child gets.
    std::vector<std::string> unset;
    // Start the child with an empty environment (before `environment`).
    bool clearEnvironment = false;
  };

  // Starts `path` with `argv` as its whole argument vector (argv[0]
  // included). Throws std::runtime_error when the program cannot start.
  static ChildProcess start(const std::string& path, std::vector<std::string> argv, const Options& options);
  static ChildProcess start(const std::string& path, std::vector<std::string> argv) {
    return start(path, std::move(argv), Options{});
  }

  // What a child that was run to its end left behind.
  struct Finished {
    // As `wait` gives it; empty when the child was still running at the
    // deadline (it is then killed).
    std::optional<int> status;
    std::string out;
    std::string err;
  };

  // Starts `path` as `start` does, closes its standard input and waits at
  // most `timeout` for it to end.
  static Finished run(const std::string& path, std::vector<std::string> argv, const Options& options,
                      std::chrono::milliseconds timeout);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();  // kills and reaps a child that is still running

  pid_t pid() const { return pid_; }

  // Writes to the child's standard input.
  void writeStdin(const std::string& bytes);
  void closeStdin();
  // Stops reading the child's standard output: its next write there fails.
  void closeStdout();

  // The next line of standard output (without its "\n"), waiting at most
  // `timeout`; empty when none came in time or the output ended.
  std::optional<std::string> readStdoutLine(std::chrono::milliseconds timeout);

  // Waits at most `timeout` for the child to end, reading its output
  // meanwhile. The exit status, or 128 + the signal that ended it; empty
  // when it is still running.
  std::optional<int> wait(std::chrono::milliseconds timeout);

  // Waits as `wait` does, but reads nothing meanwhile, as a reader that has
  // stopped reading does; the output is read once the child has ended.
  std::optional<int> waitWithoutReading(std::chrono::milliseconds timeout);

  // How many bytes the child's standard output pipe holds unread, and how
  // many it can hold: a child that writes more blocks until they are read.
  std::size_t unreadStdoutBytes() const;
  std::size_t stdoutPipeCapacity() const;

  // Sends `signalNumber` to the child (under ThreadSanitizer, again while
  // `wait` waits for the child to end).
  void signal(int signalNumber) const;

  // All output read so far (complete once `wait` has seen the end).
  const std::string& stdoutText() const { return out_; }
  const std::string& stderrText() const { return err_; }

 private:
  ChildProcess() = default;
  // Reads what the pipes hold, waiting at most `timeout` for something.
  void pump(std::chrono::milliseconds timeout);
  std::optional<int> waitReading(std::chrono::milliseconds timeout, bool reading);

  pid_t pid_ = -1;
  int in_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
  std::size_t outConsumed_ = 0;
  std::optional<int> status_;
  // The last signal sent, and when.
  mutable int sentSignal_ = 0;
  mutable std::chrono::steady_clock::time_point signalSentAt_;
};

}  // namespace test_support
