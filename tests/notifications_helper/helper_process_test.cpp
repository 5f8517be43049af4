// The built helper as the Gmail client runs it: a child process, a real
// FIFO, real signals. The notification service is absent here (no session
// bus); the tests that talk to a service run on a private bus elsewhere.
#include "tests/notifications_helper/helper_process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace notifications_helper {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test_support::ChildProcess;

const std::string kCheck = "{\"command\":\"CHECK_PERMISSION\"}\n";
const json kNotDetermined = {{"command", "CHECK_PERMISSION"}, {"status", "notDetermined"}};

json nextLine(ChildProcess& daemon) {
  const auto line = daemon.readStdoutLine(10s);
  return line ? json::parse(*line) : json("<no line>");
}

struct ArgumentCase {
  const char* name;
  std::vector<std::string> argv;
  std::string expectedStderr;
};

class CommandLine : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CommandLine, RejectsWithItsLineAndStatus1) {
  auto helper = ChildProcess::start(helperPath(), GetParam().argv, withoutSessionBus());
  EXPECT_EQ(helper.wait(10s), 1);
  EXPECT_EQ(helper.stderrText(), GetParam().expectedStderr);
  EXPECT_EQ(helper.stdoutText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(ArgumentCase{"None", {"my-helper"}, "Usage: my-helper --daemon | --check | --request\n"},
                      ArgumentCase{"OtherLetterCase", {"h", "--Daemon"}, "Unknown command: --Daemon\n"},
                      ArgumentCase{"NoDashes", {"h", "check"}, "Unknown command: check\n"},
                      ArgumentCase{"OneDash", {"h", "-request"}, "Unknown command: -request\n"},
                      ArgumentCase{"Empty", {"h", ""}, "Unknown command: \n"},
                      ArgumentCase{"ModeWordSecond", {"h", "--verbose", "--daemon"}, "Unknown command: --verbose\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OneShotProcess, CheckAndRequestWithoutAServiceAnswerNotGranted) {
  auto check = ChildProcess::start(helperPath(), {"h", "--check", "ignored"}, withoutSessionBus());
  EXPECT_EQ(check.wait(10s), 2);
  EXPECT_EQ(json::parse(check.stdoutText()), (json{{"status", "notDetermined"}, {"success", true}}));
  EXPECT_EQ(check.stdoutText().back(), '\n');

  auto request = ChildProcess::start(helperPath(), {"h", "--request"}, withoutSessionBus());
  EXPECT_EQ(request.wait(10s), 1);
  EXPECT_EQ(json::parse(request.stdoutText()), (json{{"granted", false}, {"success", true}}));
  EXPECT_EQ(check.stderrText() + request.stderrText(), "");
}

class Daemon : public ::testing::Test {
 protected:
  void TearDown() override { ::unlink(kTestFifoPath); }
};

TEST_F(Daemon, OwnsAFifoOnlyItsUserMayUseNarrowedByTheUmask) {
  const std::pair<mode_t, mode_t> table[] = {{022, 0600}, {077, 0600}, {0, 0600}, {0200, 0400}, {0400, 0200}};
  for (const auto& [mask, mode] : table) {
    const mode_t old = ::umask(mask);
    auto daemon = startDaemon(withoutSessionBus());
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::lstat(kTestFifoPath, &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, mode) << "umask " << mask;
    EXPECT_EQ(info.st_uid, ::geteuid());
    // A FIFO its owner may not write to cannot carry SHUTDOWN.
    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.wait(10s), 0);
  }
}

TEST_F(Daemon, CarriesOutCommandsOfSuccessiveClientsThenShutsDownSilently) {
  auto daemon = startDaemon(withoutSessionBus());
  writeToFifo(kCheck);
  EXPECT_EQ(nextLine(daemon), kNotDetermined);
  writeToFifo("{\"command\":\"REQUEST_PERMISSION\"}\n");
  EXPECT_EQ(nextLine(daemon), (json{{"command", "REQUEST_PERMISSION"}, {"granted", false}}));
  writeToFifo("{\"command\":\"shutdown\"}\n" + kCheck);  // the wrong case is ignored
  EXPECT_EQ(nextLine(daemon), kNotDetermined);

  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_TRUE(fifoPathGone());
  EXPECT_EQ(daemon.stdoutText().find("\n", daemon.stdoutText().rfind("notDetermined")), daemon.stdoutText().size() - 1)
      << "SHUTDOWN writes nothing";
  EXPECT_EQ(daemon.stderrText(), "");
}

TEST_F(Daemon, IgnoresArgumentsAfterTheModeWord) {
  ::unlink(kTestFifoPath);
  auto daemon = ChildProcess::start(helperPath(), {"h", "--daemon", "--check", "extra"}, withoutSessionBus());
  ASSERT_TRUE(waitForFifo(10s));
  writeToFifo(kCheck);
  EXPECT_EQ(nextLine(daemon), kNotDetermined);
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
}

TEST_F(Daemon, DropsBadLinesAndKeepsGoing) {
  auto daemon = startDaemon(withoutSessionBus());
  const std::string overlong = "{\"t\":\"" + std::string(2 * 1024 * 1024, 'x') + "\"}\n";
  writeToFifo("not json\n[1]\n\"s\"\n7\n{\"bad\":\"\xC3\x28\"}\n" + overlong + "{\"command\":\"CHECK_PER");
  writeToFifo("MISSION\"}\r\n");
  EXPECT_EQ(nextLine(daemon), kNotDetermined);
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_EQ(std::count(daemon.stdoutText().begin(), daemon.stdoutText().end(), '\n'), 1);
}

class DaemonSignals : public Daemon, public ::testing::WithParamInterface<int> {};

TEST_P(DaemonSignals, DeleteTheFifoAndEndWithStatus0) {
  auto daemon = startDaemon(withoutSessionBus());
  writeToFifo(kCheck);
  EXPECT_EQ(nextLine(daemon), kNotDetermined);
  daemon.signal(GetParam());
  EXPECT_EQ(daemon.wait(10s), 0);
  EXPECT_TRUE(fifoPathGone());
}

INSTANTIATE_TEST_SUITE_P(Signals, DaemonSignals, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

TEST_F(Daemon, ReplacesWhateverStandsAtThePath) {
  for (bool fifo : {true, false}) {
    ::unlink(kTestFifoPath);
    if (fifo) {
      ASSERT_EQ(::mkfifo(kTestFifoPath, 0666), 0);
    } else {
      const int fd = ::open(kTestFifoPath, O_CREAT | O_WRONLY, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, "stale", 5), 5);
      ::close(fd);
    }
    struct stat stale {};
    ASSERT_EQ(::lstat(kTestFifoPath, &stale), 0);
    // Held open, the stale file keeps its inode number from being given to
    // the new FIFO.
    const int held = ::open(kTestFifoPath, O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    auto daemon = ChildProcess::start(helperPath(), {"h", "--daemon"}, withoutSessionBus());
    const bool replaced = waitForFifoReplacing(stale.st_ino, 10s);
    ::close(held);
    ASSERT_TRUE(replaced);
    struct stat info {};
    ASSERT_EQ(::lstat(kTestFifoPath, &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    writeToFifo(kCheck);
    EXPECT_EQ(nextLine(daemon), kNotDetermined);
    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.wait(10s), 0);
  }
}

TEST_F(Daemon, SurvivesAGoneOutputReaderAndStillCleansUp) {
  auto daemon = startDaemon(withoutSessionBus());
  daemon.closeStdout();
  writeToFifo(kCheck + kCheck);
  std::this_thread::sleep_for(200ms);
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(daemon.wait(10s), 0) << "a write to a gone reader must not kill the daemon";
  EXPECT_TRUE(fifoPathGone());
}

// Started by a newer client meanwhile, another daemon has put its own FIFO
// at the path: an older daemon that ends must leave it.
TEST_F(Daemon, LeavesTheFifoOfADaemonStartedAfterIt) {
  auto older = startDaemon(withoutSessionBus());
  const ino_t olderFifo = inodeAtFifoPath();
  auto newer = ChildProcess::start(helperPath(), {"h", "--daemon"}, withoutSessionBus());
  ASSERT_TRUE(waitForFifoReplacing(olderFifo, 10s));
  const ino_t newerFifo = inodeAtFifoPath();
  older.signal(SIGTERM);
  EXPECT_EQ(older.wait(10s), 0);
  EXPECT_EQ(inodeAtFifoPath(), newerFifo);
  writeToFifo(kCheck);
  EXPECT_EQ(nextLine(newer), kNotDetermined) << "the newer daemon is unreachable";
  writeToFifo("{\"command\":\"SHUTDOWN\"}\n");
  EXPECT_EQ(newer.wait(10s), 0);
  EXPECT_TRUE(fifoPathGone());
}

struct ParentCase {
  const char* name;
  bool fifoReplaced;  // a newer daemon's FIFO stands at the path when the parent goes
};

class DaemonParent : public Daemon, public ::testing::WithParamInterface<ParentCase> {};

// The daemon's parent ends; the daemon is given another parent (this test,
// as the subreaper) and must notice at its watch's next firing: the first
// 2 s after its start, then every 2 s, with half a second of leeway.
TEST_P(DaemonParent, EndsAtTheWatchsFiringAfterItsParentHasGone) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  ::unlink(kTestFifoPath);
  // Everything the children need is made before they are forked: between
  // fork and exec a child of this multithreaded process must not allocate.
  const std::string path = helperPath();
  std::vector<std::string> environment{"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tovanu-test-bus"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::string_view(*entry).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char name[] = "tovanu-notifications-helper";
  char mode[] = "--daemon";
  char* argv[] = {name, mode, nullptr};
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // The daemon cannot start its watch before it exists.
  const auto forked = std::chrono::steady_clock::now();
  const pid_t parent = ::fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    const pid_t helper = ::fork();
    if (helper == 0) {
      const int devNull = ::open("/dev/null", O_RDWR);
      ::dup2(devNull, 1);
      ::execve(path.c_str(), argv, envp.data());
      ::_exit(127);
    }
    (void)!::write(report[1], &helper, sizeof helper);
    ::pause();
    ::_exit(0);
  }
  ::close(report[1]);
  pid_t helper = 0;
  ASSERT_EQ(::read(report[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
  ::close(report[0]);
  // The watch is set up right after the FIFO has been opened. A FIFO put at
  // the path before that would be the one the daemon opens.
  ASSERT_TRUE(waitForFifo(10s) && waitForReader(10s));
  const auto opened = std::chrono::steady_clock::now();
  ino_t replacement = 0;
  if (GetParam().fifoReplaced) {
    ASSERT_EQ(::unlink(kTestFifoPath), 0);
    ASSERT_EQ(::mkfifo(kTestFifoPath, 0600), 0);
    replacement = inodeAtFifoPath();
  }

  ::kill(parent, SIGKILL);
  ASSERT_EQ(::waitpid(parent, nullptr, 0), parent);
  int status = -1;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (::waitpid(helper, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  const auto ended = std::chrono::steady_clock::now();
  ASSERT_TRUE(WIFEXITED(status)) << "the daemon did not end after its parent";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_GE(ended - forked, 2000ms) << "the watch fired before its first 2 s";
  EXPECT_LT(ended - opened, 3500ms) << "the watch missed its first firing";
  if (GetParam().fifoReplaced) {
    EXPECT_EQ(inodeAtFifoPath(), replacement);
  } else {
    EXPECT_TRUE(fifoPathGone());
  }
}

INSTANTIATE_TEST_SUITE_P(Fifos, DaemonParent,
                         ::testing::Values(ParentCase{.name = "OwnFifo", .fifoReplaced = false},
                                           ParentCase{.name = "FifoOfANewerDaemon", .fifoReplaced = true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace notifications_helper
