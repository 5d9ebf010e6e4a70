/*
 * Tests CMessageLoopWorkThread. Tasks run in posting order, with priority tasks before normal
 * ones. A task the loop accepts is deleted by the loop after it runs or when Stop() drops it,
 * while a refused task stays with the caller. A delay task runs again until it clears its delay
 * flag. Stop() waits for the running task and deletes the rest, and a stopped loop can be started
 * again. Journal records runs and deletions from the loop thread. Gate holds the loop thread
 * inside a task so later posts queue up behind it.
 */
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Corelib::CDelayTask;
using Corelib::CMessageLoopForNotify;
using Corelib::CMessageLoopWorkThread;
using Corelib::CTask;

// What the tasks of one test did, in order, with a count of deleted tasks.
struct Journal {
  // Guards runs, which the loop thread appends to while the test thread reads it.
  std::mutex mutex;
  std::vector<int> runs;
  // Atomic because task destructors run on the loop thread. Tests count deletions to know a task
  // has finished and been freed.
  std::atomic<int> iDeleted{0};

  void Add(int iValue) {
    std::lock_guard<std::mutex> lock(mutex);
    runs.push_back(iValue);
  }
  std::vector<int> Runs() {
    std::lock_guard<std::mutex> lock(mutex);
    return runs;
  }
};

class CRecordTask : public CTask {
 public:
  CRecordTask(Journal& journal, int iValue, std::function<void()> fnExtra = nullptr)
      : m_journal(journal), m_iValue(iValue), m_fnExtra(std::move(fnExtra)) {}
  ~CRecordTask() override { ++m_journal.iDeleted; }
  void Run() override {
    // The extra step runs before the value is recorded, so a task held at a Gate records only
    // after the gate opens.
    if (m_fnExtra) m_fnExtra();
    m_journal.Add(m_iValue);
  }

 private:
  Journal& m_journal;
  int m_iValue;
  std::function<void()> m_fnExtra;
};

// Stays delayed until |iRunsWanted| runs were made; records each run.
class CCountdownDelayTask : public CDelayTask {
 public:
  CCountdownDelayTask(Journal& journal, int iRunsWanted, std::atomic<clockid_t>* pThreadClock)
      : m_journal(journal), m_iRunsLeft(iRunsWanted), m_pThreadClock(pThreadClock) {}
  ~CCountdownDelayTask() override { ++m_journal.iDeleted; }
  // Stores this thread's CPU-time clock so a test can measure how much CPU the loop thread burns.
  // Each run records -1. With iRunsWanted 3, m_iRunsLeft goes 2, 1, 0, and the third run clears
  // the delay flag.
  void Run() override {
    if (m_pThreadClock != nullptr) {
      clockid_t clock;
      pthread_getcpuclockid(pthread_self(), &clock);
      m_pThreadClock->store(clock);
    }
    m_journal.Add(-1);
    if (--m_iRunsLeft <= 0) SetStillDelay(false);
  }

 private:
  Journal& m_journal;
  int m_iRunsLeft;
  std::atomic<clockid_t>* m_pThreadClock;
};

// Blocks the loop thread until Open() is called, so that later posts queue up.
class Gate {
 public:
  // Sets m_bEntered before blocking so WaitEntered can return. notify_all wakes a waiter of either
  // kind, and each one checks its own predicate.
  void Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bEntered = true;
    m_cv.notify_all();
    m_cv.wait(lock, [this] { return m_bOpen; });
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_bEntered; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
    m_cv.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_bEntered = false;
  bool m_bOpen = false;
};

// Opens |gate| once |loop| refuses tasks, i.e. once Stop() has begun: the task held at the
// gate then finishes while Stop() waits for it.
std::thread OpenGateWhenStopping(CMessageLoopWorkThread& loop, Gate& gate, Journal& probes) {
  // Posts a probe every millisecond. The first refusal shows Stop() has begun, and only then is
  // the gate opened. Accepted probes belong to the loop; the refused probe is deleted here. Probes
  // record into their own Journal so they never show up in a test's run list.
  return std::thread([&loop, &gate, &probes] {
    for (;;) {
      auto* pProbe = new CRecordTask(probes, 0);
      if (!loop.PostTask(pProbe)) {
        delete pProbe;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gate.Open();
  });
}

// Polls every millisecond and gives up after 5 seconds. It returns false on timeout so the
// caller's ASSERT fails instead of hanging.
bool WaitFor(const std::function<bool()>& fnCondition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!fnCondition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(MessageLoopTest, RunsInPostingOrderWithPriorityTasksFirst) {
  Journal journal;
  Gate gate;
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  // This task holds the loop, and WaitEntered makes sure it is already running, so every later
  // post queues behind it.
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 0, [&gate] { gate.Wait(); })));
  gate.WaitEntered();
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 1)));
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 2)));
  ASSERT_TRUE(loop.PostPriorityTask(new CRecordTask(journal, 10)));
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 3)));
  ASSERT_TRUE(loop.PostPriorityTask(new CRecordTask(journal, 11)));
  gate.Open();
  ASSERT_TRUE(loop.WaitIdle(5000));
  // 0 was already running. The priority tasks 10 and 11 go before the queued 1, 2, 3, keeping
  // their own posting order. All six are deleted.
  EXPECT_EQ(journal.Runs(), (std::vector<int>{0, 10, 11, 1, 2, 3}));
  EXPECT_EQ(journal.iDeleted.load(), 6);
}

TEST(MessageLoopTest, RefusedTasksStayWithTheCaller) {
  Journal journal;
  CMessageLoopWorkThread loop;
  CRecordTask task(journal, 1);  // on the stack: a loop that took it would delete it wrongly
  EXPECT_FALSE(loop.PostTask(&task)) << "not started yet";
  ASSERT_TRUE(loop.Start());
  EXPECT_FALSE(loop.PostTask(nullptr));
  EXPECT_FALSE(loop.PostPriorityTask(nullptr));
  EXPECT_FALSE(loop.PostDelayTask(nullptr));
  // After Stop() the loop refuses again, just as before Start().
  loop.Stop();
  EXPECT_FALSE(loop.PostTask(&task)) << "stopped";
  EXPECT_FALSE(loop.PostPriorityTask(&task));
  CCountdownDelayTask delay(journal, 1, nullptr);
  EXPECT_FALSE(loop.PostDelayTask(&delay));
  EXPECT_TRUE(journal.Runs().empty());
  EXPECT_EQ(journal.iDeleted.load(), 0);
}

TEST(MessageLoopTest, OwnedPostsHandOverOnlyWhatWasTaken) {
  Journal journal;
  CMessageLoopWorkThread loop;
  std::unique_ptr<CTask> pRefused = std::make_unique<CRecordTask>(journal, 1);
  EXPECT_FALSE(loop.PostTask(std::move(pRefused))) << "not started yet";
  ASSERT_NE(pRefused, nullptr) << "a refused task stays with the caller";
  ASSERT_TRUE(loop.Start());
  std::unique_ptr<CTask> pPriority = std::make_unique<CRecordTask>(journal, 2);
  std::unique_ptr<CDelayTask> pDelay = std::make_unique<CCountdownDelayTask>(journal, 1, nullptr);
  EXPECT_TRUE(loop.PostTask(std::move(pRefused)));
  EXPECT_TRUE(loop.PostPriorityTask(std::move(pPriority)));
  EXPECT_TRUE(loop.PostDelayTask(std::move(pDelay)));
  EXPECT_EQ(pRefused, nullptr);
  EXPECT_EQ(pPriority, nullptr);
  EXPECT_EQ(pDelay, nullptr);
  // The countdown task clears its delay on its first run. Three deletions therefore mean all three
  // tasks ran and were freed by the loop.
  ASSERT_TRUE(WaitFor([&journal] { return journal.iDeleted.load() == 3; }));
  EXPECT_EQ(journal.Runs().size(), 3u);
}

TEST(MessageLoopTest, DelayTaskRerunsUntilClearedThenIsDeleted) {
  Journal journal;
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  ASSERT_TRUE(loop.PostDelayTask(new CCountdownDelayTask(journal, 3, nullptr)));
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 5)));
  // Two deletions means the record task ran once and the countdown task ended after its third run.
  ASSERT_TRUE(WaitFor([&journal] { return journal.iDeleted.load() == 2; }));
  // First run in posting order, then re-runs on later turns.
  EXPECT_EQ(journal.Runs(), (std::vector<int>{-1, 5, -1, -1}));
}

TEST(MessageLoopTest, WaitingDelayTaskDoesNotSpin) {
  Journal journal;
  std::atomic<clockid_t> threadClock{0};
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  // One million runs keeps the task delayed for the whole test, so the loop must keep giving it
  // turns without spinning.
  ASSERT_TRUE(loop.PostDelayTask(new CCountdownDelayTask(journal, 1000000, &threadClock)));
  ASSERT_TRUE(WaitFor([&threadClock] { return threadClock.load() != 0; }));
  timespec cpuStart{};
  ASSERT_EQ(clock_gettime(threadClock.load(), &cpuStart), 0);
  // Over a 300 ms wall-clock window, the loop thread must use less than 60 ms of CPU. The run
  // count must stay between 3 and 300, so turns still happen but at no more than about one per
  // millisecond.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  timespec cpuEnd{};
  ASSERT_EQ(clock_gettime(threadClock.load(), &cpuEnd), 0);
  const double dCpuMs =
      (cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6;
  EXPECT_LT(dCpuMs, 60.0) << "the loop thread busy-waits";
  const size_t iRuns = journal.Runs().size();
  EXPECT_GE(iRuns, 3u) << "the delay task must still get its turns";
  EXPECT_LE(iRuns, 300u);
  loop.Stop();
  EXPECT_EQ(journal.iDeleted.load(), 1) << "a waiting delay task is deleted by Stop()";
}

TEST(MessageLoopTest, StopWaitsForTheRunningTaskAndDropsTheRest) {
  Journal journal;
  Gate gate;
  std::atomic<bool> bFirstFinished{false};
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 1, [&] {
    gate.Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bFirstFinished = true;
  })));
  gate.WaitEntered();
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 2)));
  ASSERT_TRUE(loop.PostPriorityTask(new CRecordTask(journal, 3)));
  ASSERT_TRUE(loop.PostDelayTask(new CCountdownDelayTask(journal, 5, nullptr)));
  Journal probes;
  std::thread opener = OpenGateWhenStopping(loop, gate, probes);
  // Stop() blocks until the task held at the gate returns. The opener opens the gate only once
  // posts are refused, and the 50 ms sleep widens the window in which an early return from Stop()
  // would be caught.
  loop.Stop();
  EXPECT_TRUE(bFirstFinished.load()) << "Stop() returned while a task still ran";
  opener.join();
  EXPECT_EQ(journal.Runs(), (std::vector<int>{1}));
  // Only task 1 ran. Four deletions: task 1 after running, plus tasks 2, 3 and the delay task
  // dropped unrun.
  EXPECT_EQ(journal.iDeleted.load(), 4);

  // A stopped loop starts again and runs new tasks.
  ASSERT_TRUE(loop.Start());
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 7)));
  ASSERT_TRUE(loop.WaitIdle(5000));
  EXPECT_EQ(journal.Runs(), (std::vector<int>{1, 7}));
}

// A task whose destructor posts to the loop that deletes it (as entity destructors post
// change records): no deadlock, and the refused task is freed by its maker.
class CPostingOnDeleteTask : public CTask {
 public:
  CPostingOnDeleteTask(CMessageLoopWorkThread& loop, Journal& journal)
      : m_loop(loop), m_journal(journal) {}
  // Runs on the loop thread while the loop is deleting the task, so posting from here must not
  // deadlock. A refused follow-up is freed here.
  ~CPostingOnDeleteTask() override {
    auto* pFollowUp = new CRecordTask(m_journal, 99);
    if (!m_loop.PostTask(pFollowUp)) delete pFollowUp;
  }
  void Run() override { m_journal.Add(8); }

 private:
  CMessageLoopWorkThread& m_loop;
  Journal& m_journal;
};

TEST(MessageLoopTest, TaskDestructorMayPostToItsOwnLoop) {
  Journal journal;
  Gate gate;
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  ASSERT_TRUE(loop.PostTask(new CPostingOnDeleteTask(loop, journal)));
  ASSERT_TRUE(loop.WaitIdle(5000));
  // After a normal run, the follow-up posted from the destructor is accepted and runs as 99.
  EXPECT_EQ(journal.Runs(), (std::vector<int>{8, 99}));
  // Deleted unrun during Stop(): its follow-up is refused and freed.
  ASSERT_TRUE(loop.PostTask(new CRecordTask(journal, 0, [&gate] { gate.Wait(); })));
  gate.WaitEntered();
  ASSERT_TRUE(loop.PostTask(new CPostingOnDeleteTask(loop, journal)));
  Journal probes;
  std::thread opener = OpenGateWhenStopping(loop, gate, probes);
  loop.Stop();
  opener.join();
  // The second posting task is dropped unrun, so 8 is not recorded again and its follow-up is
  // refused. Three CRecordTask deletions: the first follow-up, the gate task 0, and the refused
  // follow-up deleted in the destructor.
  EXPECT_EQ(journal.Runs(), (std::vector<int>{8, 99, 0}));
  EXPECT_EQ(journal.iDeleted.load(), 3);
}

TEST(MessageLoopTest, ManyThreadsPostingKeepEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  Journal journal;
  CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      // Each value is t * 1000 + i with i below 1000. For example, 2005 means thread 2, post 5.
      for (int i = 0; i < kPerThread; ++i) loop.PostTask(new CRecordTask(journal, t * 1000 + i));
    });
  }
  for (std::thread& poster : posters) poster.join();
  ASSERT_TRUE(loop.WaitIdle(5000));
  const std::vector<int> runs = journal.Runs();
  ASSERT_EQ(runs.size(), static_cast<size_t>(kThreads * kPerThread));
  std::vector<int> lastSeen(kThreads, -1);
  for (int iValue : runs) {
    // Posts from one thread must run in rising index order, whatever the interleaving with other
    // threads.
    EXPECT_GT(iValue % 1000, lastSeen[iValue / 1000]);
    lastSeen[iValue / 1000] = iValue % 1000;
  }
}

TEST(MessageLoopTest, NotifyLoopRunsFromTheStart) {
  Journal journal;
  // No Start() is called; the notify loop must already accept and run tasks, on a thread other
  // than the test's.
  CMessageLoopForNotify* pLoop = Corelib::CSingleton<CMessageLoopForNotify>::Instance();
  std::thread::id loopThread;
  ASSERT_TRUE(pLoop->PostTask(
      new CRecordTask(journal, 1, [&loopThread] { loopThread = std::this_thread::get_id(); })));
  ASSERT_TRUE(pLoop->WaitIdle(5000));
  EXPECT_EQ(journal.Runs(), (std::vector<int>{1}));
  EXPECT_EQ(journal.iDeleted.load(), 1);
  EXPECT_NE(loopThread, std::this_thread::get_id());
}

}  // namespace
