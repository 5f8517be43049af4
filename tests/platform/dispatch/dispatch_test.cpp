/*
 * Exercises serial queues, the main queue, read and timer sources and the counting semaphore with
 * real threads, a real pipe and the steady clock. Work runs on a queue's thread and signals a
 * semaphore on which the test thread waits, mostly with a ten-second deadline, so that a lost
 * block fails the test and does not hang it. Sources are given their handler before they are
 * resumed, and are cancelled before the test looks at the final state.
 */
#include "platform/dispatch/queue.hpp"
#include "platform/dispatch/read_source.hpp"
#include "platform/dispatch/semaphore.hpp"
#include "platform/dispatch/timer_source.hpp"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace dispatch {
namespace {

using namespace std::chrono_literals;

TEST(SerialQueue, RunsBlocksOneAtATimeInOrderOnItsOwnThread) {
  auto queue = Queue::createSerial("com.tovanu.app.test");
  EXPECT_EQ(queue->label(), "com.tovanu.app.test");
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  Semaphore done(0);
  for (int i = 0; i < 200; ++i) {
    queue->async([&, i] {
      // A previous value other than zero means that another block was still between its fetch_add
      // and its fetch_sub, so two blocks overlapped.
      if (running.fetch_add(1) != 0) overlapped = true;
      EXPECT_TRUE(queue->isCurrent());
      EXPECT_FALSE(isMainThread());
      // The vector has no lock of its own: the serial queue keeps the blocks apart, and the
      // semaphore hands the result over to the test thread.
      order.push_back(i);
      running.fetch_sub(1);
      // One signal for 200 blocks is enough because they run in the order they were queued; the
      // size check after the wait would expose a last block that ran early.
      if (i == 199) done.signal();
    });
  }
  ASSERT_TRUE(done.wait(std::chrono::steady_clock::now() + 10s));
  EXPECT_FALSE(overlapped);
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(queue->isCurrent());
}

// A queue's thread shows in ps, top and perf under the end of its label.
TEST(SerialQueue, ThreadIsNamedAfterTheLastPartOfItsLabel) {
  const struct {
    const char* label;
    const char* threadName;
  } cases[] = {{"com.tovanu.app.helper.pipe", "pipe"},
               {"com.tovanu.app.notifications.desktop", "desktop"},
               {"plain", "plain"},
               {"com.tovanu.app.averyveryverylongname", "averyveryverylo"}};
  for (const auto& testCase : cases) {
    auto queue = Queue::createSerial(testCase.label);
    Semaphore named(0);
    // Linux allows a thread name 16 bytes including the terminating NUL, so 15 characters survive:
    // "averyveryverylongname" is cut to "averyveryverylo".
    char name[16] = {};
    queue->async([&] {
      ::pthread_getname_np(::pthread_self(), name, sizeof name);
      named.signal();
    });
    ASSERT_TRUE(named.wait(std::chrono::steady_clock::now() + 10s));
    EXPECT_STREQ(name, testCase.threadName) << testCase.label;
  }
}

TEST(MainQueue, BlocksFromOtherThreadsRunOnTheMainThreadWhenDrained) {
  ASSERT_TRUE(isMainThread());
  std::vector<int> order;
  std::thread other([&] {
    EXPECT_FALSE(isMainThread());
    Queue::main().async([&] {
      EXPECT_TRUE(isMainThread());
      order.push_back(1);
      Queue::main().async([&] { order.push_back(2); });  // queued while draining
    });
  });
  other.join();
  // The posting thread has ended by now, yet nothing has run: async on the main queue only queues
  // the block.
  EXPECT_TRUE(order.empty());
  // One block was waiting when the drain began. The second, queued by the first, is run and
  // counted in the same call, which makes two.
  EXPECT_EQ(drainMainQueue(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(drainMainQueue(), 0u);
}

TEST(ReadSource, FiresWhileBytesRemainAndStopsWhenCancelled) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  auto queue = Queue::createSerial("reader");
  auto source = ReadSource::create(fds[0], queue);
  ASSERT_TRUE(source);
  std::mutex mutex;
  std::string received;
  std::atomic<int> firings{0};
  Semaphore progress(0);
  // The source only reports that there is something to read; the handler does the reading. 45
  // bytes in reads of at most 10 take five firings: 10, 10, 10, 10 and 5.
  source->setEventHandler([&] {
    char bytes[10];  // less than was written: the source must fire again
    const ssize_t n = ::read(fds[0], bytes, sizeof bytes);
    {
      std::lock_guard lock(mutex);
      if (n > 0) received.append(bytes, static_cast<std::size_t>(n));
    }
    ++firings;
    // Signalled last, so that five successful waits imply five stored pieces and a count of five.
    progress.signal();
  });
  source->resume();
  const std::string text(45, 'q');
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), 45);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(progress.wait(std::chrono::steady_clock::now() + 10s));
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(received, text);
  }
  EXPECT_EQ(firings.load(), 5);

  // Waits for a handler that may still be running, so that no firing can slip in after the count
  // has been compared.
  source->cancelAndWait();
  ASSERT_EQ(::write(fds[1], "late", 4), 4);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(firings.load(), 5) << "a cancelled source does not fire";
  char rest[8];
  EXPECT_EQ(::read(fds[0], rest, sizeof rest), 4) << "the source neither reads nor closes the descriptor";
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(ReadSource, RefusesADescriptorThatIsNotOpen) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  ::close(fds[1]);
  // The array still holds the number of the closed descriptor, which now names no open file.
  EXPECT_EQ(ReadSource::create(fds[0], Queue::createSerial("x")), nullptr);
  EXPECT_EQ(ReadSource::create(-1, Queue::createSerial("x")), nullptr);
}

TEST(TimerSource, FiresFirstAfterItsStartThenEveryInterval) {
  auto queue = Queue::createSerial("timer");
  auto timer = TimerSource::create(queue);
  std::mutex mutex;
  std::vector<std::chrono::steady_clock::time_point> firings;
  Semaphore fired(0);
  // Taken before the timer is set, so the delays measured from here can only be longer than the
  // timer's own and the lower bounds below hold.
  const auto start = std::chrono::steady_clock::now();
  timer->setTimer(150ms, 50ms, 10ms);
  timer->setEventHandler([&] {
    EXPECT_TRUE(queue->isCurrent());
    std::lock_guard lock(mutex);
    firings.push_back(std::chrono::steady_clock::now());
    fired.signal();
  });
  timer->resume();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(fired.wait(std::chrono::steady_clock::now() + 10s));
  timer->cancel();
  std::lock_guard lock(mutex);
  // More than three are possible, since the timer goes on firing between the third wait and the
  // cancel.
  ASSERT_GE(firings.size(), 3u);
  // Never early: the first at or after its start, each next one at least an
  // interval after the deadline before it.
  EXPECT_GE(firings[0] - start, 150ms);
  // 150 + 50 = 200 ms, and for the next one 150 + 2 * 50 = 250 ms. Both are counted from the start
  // because a late firing may be followed by the next in less than 50 ms.
  EXPECT_GE(firings[1] - start, 200ms);
  EXPECT_GE(firings[2] - start, 250ms);
  EXPECT_EQ(timer->leeway(), 10ms);
}

TEST(Semaphore, CountsSignalsAndGivesUpAtItsDeadline) {
  // The count goes 1, 0 after the first wait, stays 0 through the wait that times out, rises to 2
  // with the two signals, and is back at 0 before the last timed wait fails.
  Semaphore semaphore(1);
  EXPECT_TRUE(semaphore.wait(std::chrono::steady_clock::now()));  // the initial unit
  EXPECT_FALSE(semaphore.wait(std::chrono::steady_clock::now() + 20ms));
  semaphore.signal();
  semaphore.signal();
  EXPECT_TRUE(semaphore.wait());
  // A deadline of now makes this a poll: it succeeds only with a unit that is already there.
  EXPECT_TRUE(semaphore.wait(std::chrono::steady_clock::now()));
  EXPECT_FALSE(semaphore.wait(std::chrono::steady_clock::now()));
  std::thread later([&] {
    std::this_thread::sleep_for(20ms);
    semaphore.signal();
  });
  EXPECT_TRUE(semaphore.wait());
  later.join();
}

}  // namespace
}  // namespace dispatch

namespace dispatch {
namespace {

// A source's last reference may be dropped on its own queue, taking the
// queue's last reference with it.
TEST(SerialQueue, MayBeReleasedFromOneOfItsOwnBlocks) {
  // Lives outside the inner scope because the block that signals it may run after the queue and
  // timer variables are gone.
  Semaphore released(0);
  {
    auto queue = Queue::createSerial("short-lived");
    auto timer = TimerSource::create(queue);
    timer->setTimer(std::chrono::milliseconds(1), std::chrono::milliseconds(1), std::chrono::milliseconds(0));
    timer->setEventHandler([] {});
    timer->resume();
    timer->cancel();
    // Captures the semaphore but not the queue, so a pending block does not itself keep the queue
    // alive. The wait below shows that the block runs all the same.
    queue->async([&released] { released.signal(); });
  }
  EXPECT_TRUE(released.wait(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the queue's thread wind down
}

}  // namespace
}  // namespace dispatch
