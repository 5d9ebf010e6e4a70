/*
 * Tests CWaitWatcher, which runs a job on another thread while the calling thread keeps turning
 * its event loop. Run blocks until the job returns. When given a page it adds a child named
 * "VorlanWaitCover" that is gone again afterwards. RunForResult hands back the job's value, or a
 * fallback when the job throws. Start returns at once, emits SignalFinished when done, and refuses
 * a second job while one runs. The job's last error reaches the caller's thread, and CancelAndWait
 * lets a job that polls IsCancelled end so that Run answers false.
 */
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <stdexcept>

using VorlanGUIToolkit::CWaitWatcher;

namespace {

// Three timer ticks show that the caller's event loop turned at least three times while the job
// ran.
constexpr int kTicksWanted = 3;

class CJob {
 public:
  void Work() { m_bDone = true; }

  std::atomic<bool> m_bDone{false};
};

}  // namespace

TEST(WaitWatcherTest, RunTurnsTheEventLoopWhileTheWorkerRunsAndReturnsAfterIt) {
  QWidget page;
  page.resize(300, 200);
  page.show();
  std::atomic<int> iTicks{0};
  bool bCoveredWhileTicking = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++iTicks;
    // The cover's presence is sampled inside the ticks, that is, while the job is running.
    bCoveredWhileTicking |= page.findChild<QWidget*>("VorlanWaitCover") != nullptr;
  });
  timer.start(5);

  std::atomic<bool> bWorkerSawTicks{false};
  std::atomic<bool> bWorkerDone{false};
  CWaitWatcher watcher;
  // The job waits up to 10 s for three ticks. If Run did not turn the event loop, the wait would
  // time out and bWorkerSawTicks would be false. The animation path names no file, yet Run still
  // answers true.
  const bool bRan = watcher.Run(
      [&] {
        // The ticks can only come from the caller's thread turning its event loop.
        const QDeadlineTimer deadline(10000);
        while (iTicks < kTicksWanted && !deadline.hasExpired()) {
          QThread::msleep(1);
        }
        bWorkerSawTicks = iTicks >= kTicksWanted;
        bWorkerDone = true;
      },
      &page, ":/no/such/Loading.gif", "Processing...");

  EXPECT_TRUE(bRan);
  EXPECT_TRUE(bWorkerSawTicks);
  EXPECT_TRUE(bWorkerDone);
  EXPECT_TRUE(bCoveredWhileTicking);
  EXPECT_FALSE(watcher.IsRunning());
  EXPECT_EQ(page.findChild<QWidget*>("VorlanWaitCover"), nullptr);
}

TEST(WaitWatcherTest, WorkerCanHandWorkToTheGuiThreadBlocking) {
  QObject guiObject;
  QThread* pGuiThreadSeen = nullptr;
  CWaitWatcher watcher;
  watcher.Run(
      [&] {
        // A blocking queued call returns only after the GUI thread has run the lambda. It can do
        // so here because Run serves queued calls while it waits.
        QMetaObject::invokeMethod(
            &guiObject, [&] { pGuiThreadSeen = QThread::currentThread(); },
            Qt::BlockingQueuedConnection);
      },
      nullptr);
  EXPECT_EQ(pGuiThreadSeen, QCoreApplication::instance()->thread());
}

TEST(WaitWatcherTest, MemberFunctionsResultsAndThrowingJobs) {
  CJob job;
  CWaitWatcher watcher;
  EXPECT_TRUE(watcher.Run(&job, &CJob::Work, nullptr));
  EXPECT_TRUE(job.m_bDone);

  EXPECT_EQ(watcher.RunForResult<int>([] { return 42; }, nullptr), 42);
  // The last argument, -1, is what RunForResult returns when the job throws.
  EXPECT_EQ(watcher.RunForResult<int>([]() -> int { throw std::runtime_error("refused"); }, nullptr,
                                      QString(), QString(), -1),
            -1);
}

TEST(WaitWatcherTest, StartIsAsynchronousAndRefusesASecondJob) {
  std::atomic<bool> bRelease{false};
  CWaitWatcher watcher;
  int iFinished = 0;
  QObject::connect(&watcher, &CWaitWatcher::SignalFinished, [&] { ++iFinished; });
  // The job spins until bRelease is set, so the watcher is still running when the second Start is
  // tried.
  ASSERT_TRUE(watcher.Start(
      [&] {
        while (!bRelease) {
          QThread::msleep(1);
        }
      },
      nullptr));
  EXPECT_TRUE(watcher.IsRunning());
  EXPECT_FALSE(watcher.Start([] {}, nullptr));
  bRelease = true;
  const QDeadlineTimer deadline(10000);
  // The test turns the event loop until IsRunning is false, for at most 10 s, then expects exactly
  // one SignalFinished.
  while (watcher.IsRunning() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(iFinished, 1);
}

TEST(WaitWatcherTest, TheJobsLastErrorBecomesTheCallersAndAJobWithoutOneLeavesItsOwn) {
  const auto Error = [](uint32_t dwModule, uint32_t dwCode) {
    Corelib::ErrorCode struError;
    struError.dwModule = dwModule;
    struError.dwCode = dwCode;
    return struError;
  };
  struct Case {
    const char* pszName;
    bool bJobSetsError;
    uint32_t dwExpectedModule;
    uint32_t dwExpectedCode;
  };
  for (const Case& c :
       {Case{"job sets (1, 23)", true, 1, 23}, Case{"job sets none", false, 0, 108}}) {
    SCOPED_TRACE(c.pszName);
    // Each case starts with a stale error (0, 108) on the caller's thread. A job that sets (1, 23)
    // replaces it, while a job that sets none leaves (0, 108) in place rather than clearing it.
    Corelib::Error::SetLastError(Error(0, 108));  // stale, from an earlier operation
    CWaitWatcher watcher;
    EXPECT_FALSE(watcher.RunForResult<bool>(
        [&] {
          if (c.bJobSetsError) {
            Corelib::Error::SetLastError(Error(1, 23));
          }
          return false;
        },
        nullptr));
    EXPECT_EQ(Corelib::Error::GetLastError().dwModule, c.dwExpectedModule);
    EXPECT_EQ(Corelib::Error::GetLastError().dwCode, c.dwExpectedCode);
  }
}

TEST(WaitWatcherTest, CancelledWaitTellsTheJobAndRunAnswersFalseOnceTheJobReturned) {
  CWaitWatcher watcher;
  std::atomic<bool> bJobReturned{false};
  // Cancelled from inside the wait, as a page's destructor does when the host deletes it.
  QTimer::singleShot(50, [&] {
    watcher.CancelAndWait();
    EXPECT_TRUE(bJobReturned);
  });
  EXPECT_FALSE(watcher.Run(
      [&] {
        const QDeadlineTimer deadline(10000);
        while (!watcher.IsCancelled() && !deadline.hasExpired()) {
          QThread::msleep(1);
        }
        bJobReturned = true;
      },
      nullptr));
  EXPECT_TRUE(bJobReturned);
  EXPECT_TRUE(watcher.IsCancelled());
}
