/*
 * Spawns a program with its three standard streams on pipes, collects what it prints and reports
 * how it ended. Output passes through pump, which moves whatever the pipes hold into out_ and
 * err_; line reading and waiting both call it in short slices until their deadline. A descriptor
 * of -1 marks a closed stream, and status_ is set once the child has been reaped, after which its
 * pid must no longer be used.
 */
#include "tests/support/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace test_support {
namespace {

#if defined(__SANITIZE_THREAD__)
// GCC announces ThreadSanitizer with a macro, Clang through __has_feature. The feature test is
// nested because a preprocessor without __has_feature could not parse it in the same condition.
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif
#else
constexpr bool kThreadSanitizer = false;
#endif

// ThreadSanitizer's runtime in the child holds a signal back until the
// thread it came to calls into the runtime again, and a thread waiting for
// work may never do so. Under it, a signal sent is sent again at this pace
// until the child ends; elsewhere it is sent once.
constexpr std::chrono::milliseconds kSignalResend{250};

// The order decides conflicts: inherited variables first, then removals, then additions, so a name
// in both `unset` and `environment` ends up set. The map leaves one entry per name, and the last
// addition wins.
std::vector<std::string> childEnvironment(const ChildProcess::Options& options) {
  std::map<std::string, std::string> variables;
  if (!options.clearEnvironment) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text(*entry);
      // Only the first '=' separates, so "A=b=c" gives the name "A" and the value "b=c".
      const auto equals = text.find('=');
      if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
  }
  for (const auto& name : options.unset) variables.erase(name);
  for (const auto& [name, value] : options.environment) variables[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : variables) out.push_back(name + "=" + value);
  return out;
}

// The result borrows the strings' buffers, so `strings` must outlive it and stay unchanged. The
// closing null ends the list, as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& text : strings) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

// Exit code 3 gives 3, and death by SIGKILL (9) gives 137. A child that itself exits with 137
// looks the same.
int decodeStatus(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

}  // namespace

ChildProcess ChildProcess::start(const std::string& path, std::vector<std::string> argv, const Options& options) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the child from inheriting the test's pipe ends. If it held the write end
  // of its own input, closeStdin would never bring it to end of file. The copies made by dup2
  // below don't carry the flag.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);

  // The child starts with default signal dispositions and an empty mask,
  // whatever the test runner set for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  auto environment = childEnvironment(options);
  auto envp = pointers(environment);
  auto args = pointers(argv);
  ChildProcess child;
  // posix_spawn returns the error number instead of setting errno. Afterwards the parent drops its
  // copies of the child's ends; a write end kept open here would stop the output pipes from ever
  // reporting their end.
  const int rc = ::posix_spawn(&child.pid_, path.c_str(), &actions, &attributes, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (rc != 0) {
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    // The destructor runs as the exception leaves, and with -1 it neither kills nor waits for
    // anything.
    child.pid_ = -1;
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
  }
  child.in_ = in[1];
  // The read ends become non-blocking so that pump can read until a pipe is empty without getting
  // stuck. The child's write ends are separate and still block when full.
  child.outFd_ = out[0];
  child.errFd_ = err[0];
  ::fcntl(child.outFd_, F_SETFL, O_NONBLOCK);
  ::fcntl(child.errFd_, F_SETFL, O_NONBLOCK);
  return child;
}

// Resetting the source to -1 leaves its destructor nothing to kill or close, so the child and the
// descriptors have one owner.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      in_(std::exchange(other.in_, -1)),
      outFd_(std::exchange(other.outFd_, -1)),
      errFd_(std::exchange(other.errFd_, -1)),
      out_(std::move(other.out_)),
      err_(std::move(other.err_)),
      outConsumed_(other.outConsumed_),
      status_(other.status_) {}

ChildProcess::~ChildProcess() {
  // A set status_ means the child was already reaped and the system may have given its pid to
  // another process. Otherwise the wait after the kill keeps a zombie from staying behind.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
  }
  for (int fd : {in_, outFd_, errFd_}) {
    if (fd >= 0) ::close(fd);
  }
}

// A write may take only part of the bytes, so the loop goes on from `done`. It blocks while the
// pipe is full, until the child reads.
void ChildProcess::writeStdin(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(in_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("write to child failed");
    done += static_cast<std::size_t>(n);
  }
}

void ChildProcess::closeStdin() {
  if (in_ >= 0) ::close(in_);
  in_ = -1;
}

void ChildProcess::pump(std::chrono::milliseconds timeout) {
  // poll skips negative descriptors, so a closed stream needs no special case here.
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (::poll(fds, 2, static_cast<int>(timeout.count())) <= 0) return;
  char buffer[65536];
  for (int i = 0; i < 2; ++i) {
    // A pipe whose writers have gone may report POLLHUP without POLLIN; it must still be read to
    // see the end and close the descriptor.
    if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
    for (;;) {
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) {  // the child closed its end
        ::close(fds[i].fd);
        (i == 0 ? outFd_ : errFd_) = -1;
      }
      // Reached at the end of the output or when read fails, which on an emptied non-blocking pipe
      // is the normal way out.
      break;
    }
  }
}

void ChildProcess::closeStdout() {
  if (outFd_ >= 0) ::close(outFd_);
  outFd_ = -1;
}

// Lines are marked as consumed, not removed, so stdoutText stays complete. With "ab\ncd\n" the
// first call returns "ab" and sets outConsumed_ to 3, the second returns "cd" and sets it to 6. A
// last piece without a newline is never returned.
std::optional<std::string> ChildProcess::readStdoutLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto newline = out_.find('\n', outConsumed_);
    if (newline != std::string::npos) {
      std::string line = out_.substr(outConsumed_, newline - outConsumed_);
      outConsumed_ = newline + 1;
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Tested after the search, so a line already buffered is returned even with a zero timeout.
    if (left.count() <= 0 || (outFd_ < 0 && errFd_ < 0)) return std::nullopt;
    pump(std::min(left, std::chrono::milliseconds(50)));
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) { return waitReading(timeout, true); }

std::optional<int> ChildProcess::waitWithoutReading(std::chrono::milliseconds timeout) {
  return waitReading(timeout, false);
}

// Gives 0 also when the stream is closed or the query fails.
std::size_t ChildProcess::unreadStdoutBytes() const {
  int unread = 0;
  if (outFd_ < 0 || ::ioctl(outFd_, FIONREAD, &unread) != 0) return 0;
  return static_cast<std::size_t>(unread);
}

std::size_t ChildProcess::stdoutPipeCapacity() const {
  const int capacity = outFd_ >= 0 ? ::fcntl(outFd_, F_GETPIPE_SZ) : -1;
  return capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
}

std::optional<int> ChildProcess::waitReading(std::chrono::milliseconds timeout, bool reading) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int raw = 0;
    // WNOHANG returns 0 while the child runs. A child can be reaped only once, so the result is
    // kept in status_ and later calls skip this loop.
    const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      status_ = decodeStatus(raw);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    // Checked after waitpid, so even a zero timeout notices a child that has already ended.
    if (now >= deadline) return std::nullopt;
    if (kThreadSanitizer && sentSignal_ != 0 && now - signalSentAt_ >= kSignalResend) signal(sentSignal_);
    // Reading here keeps a child with much output from blocking on a full pipe and never ending.
    if (reading && (outFd_ >= 0 || errFd_ >= 0)) {
      pump(std::chrono::milliseconds(10));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Take the rest of the output; it ends once every holder of the pipes'
  // write ends has gone.
  const auto drainDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // A process started by the child may have inherited the write ends and outlive it, hence the
  // two-second limit. This time comes on top of the caller's timeout.
  while ((outFd_ >= 0 || errFd_ >= 0) && std::chrono::steady_clock::now() < drainDeadline) {
    pump(std::chrono::milliseconds(20));
  }
  return status_;
}

ChildProcess::Finished ChildProcess::run(const std::string& path, std::vector<std::string> argv, const Options& options,
                                         std::chrono::milliseconds timeout) {
  ChildProcess child = start(path, std::move(argv), options);
  // A child that reads its input to the end sees end of file at once instead of waiting.
  child.closeStdin();
  const std::optional<int> status = child.wait(timeout);
  return {status, child.stdoutText(), child.stderrText()};
}

void ChildProcess::signal(int signalNumber) const {
  // kill treats 0 and negative pids as process groups or all processes, and a reaped pid may
  // belong to someone else.
  if (pid_ <= 0 || status_) return;
  ::kill(pid_, signalNumber);
  sentSignal_ = signalNumber;
  signalSentAt_ = std::chrono::steady_clock::now();
}

}  // namespace test_support
