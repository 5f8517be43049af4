#include "tests/notifications_helper/helper_process.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace notifications_helper {

bool waitForFifo(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    struct stat info {};
    if (::lstat(kTestFifoPath, &info) == 0 && S_ISFIFO(info.st_mode)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

ino_t inodeAtFifoPath() {
  struct stat info {};
  if (::lstat(kTestFifoPath, &info) != 0 || !S_ISFIFO(info.st_mode)) return 0;
  return info.st_ino;
}

bool waitForFifoReplacing(ino_t old, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const ino_t now = inodeAtFifoPath();
    if (now != 0 && now != old) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool fifoPathGone() {
  struct stat info {};
  return ::lstat(kTestFifoPath, &info) != 0 && errno == ENOENT;
}

namespace {

// A descriptor for writing to the FIFO at the path, once a process holds it
// open for reading, or -1 when none does by `deadline`. The FIFO stands at
// its path a moment before the daemon has opened it, and until then a
// writer that does not block finds no reader.
int openForWriting(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const int fd = ::open(kTestFifoPath, O_WRONLY | O_NONBLOCK);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= deadline) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

bool waitForReader(std::chrono::milliseconds timeout) {
  const int fd = openForWriting(std::chrono::steady_clock::now() + timeout);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void writeToFifo(const std::string& bytes) {
  const int fd = openForWriting(std::chrono::steady_clock::now() + std::chrono::seconds(10));
  if (fd < 0) throw std::runtime_error("cannot open the FIFO");
  // Large writes may meet a full pipe: wait for room rather than fail.
  ::fcntl(fd, F_SETFL, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("write to the FIFO failed");
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

test_support::ChildProcess startDaemon(const test_support::ChildProcess::Options& options) {
  ::unlink(kTestFifoPath);
  auto daemon = test_support::ChildProcess::start(helperPath(), {"tovanu-notifications-helper", "--daemon"}, options);
  if (!waitForFifo(std::chrono::seconds(10)) || !waitForReader(std::chrono::seconds(10))) {
    throw std::runtime_error("the daemon made no FIFO");
  }
  return daemon;
}

}  // namespace notifications_helper
