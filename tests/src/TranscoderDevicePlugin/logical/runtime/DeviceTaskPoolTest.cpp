// The device workers: one device's tasks in order (priority first), different devices at the
// same time, a device that does not answer delays only itself, and a stop runs nothing more.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "logical/DeviceTaskPool.h"
#include "logical/FunctionTask.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::CDeviceTaskPool;
using TranscoderDevicePlugin::CFunctionTask;

constexpr int kWaitMs = 10000;

// What the tasks did, in order, and gates that hold a task until opened.
class CJournal {
 public:
  void Add(const std::string& strEntry) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecEntries.push_back(strEntry);
    m_cv.notify_all();
  }
  std::vector<std::string> Entries() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecEntries;
  }
  bool WaitFor(const std::string& strEntry) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] {
      return std::find(m_vecEntries.begin(), m_vecEntries.end(), strEntry) != m_vecEntries.end();
    });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
    m_cv.notify_all();
  }
  void WaitOpen() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return m_bOpen; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::vector<std::string> m_vecEntries;
  bool m_bOpen = false;
};

CDeviceTaskPool::TaskPtr Note(CJournal& journal, const std::string& strEntry) {
  return std::make_unique<CFunctionTask>([&journal, strEntry] { journal.Add(strEntry); });
}

// Notes |strEntry|, then waits until the journal is opened.
CDeviceTaskPool::TaskPtr Hold(CJournal& journal, const std::string& strEntry) {
  return std::make_unique<CFunctionTask>([&journal, strEntry] {
    journal.Add(strEntry);
    journal.WaitOpen();
  });
}

TEST(DeviceTaskPoolTest, OneDeviceWaitsInOrderWhileAnotherRuns) {
  CDeviceTaskPool pool;
  ASSERT_TRUE(pool.Start());
  CJournal journal;
  ASSERT_TRUE(pool.PostTask(1, Hold(journal, "1-held")));
  ASSERT_TRUE(journal.WaitFor("1-held"));
  ASSERT_TRUE(pool.PostTask(1, Note(journal, "1-a")));
  ASSERT_TRUE(pool.PostTask(1, Note(journal, "1-b")));
  ASSERT_TRUE(pool.PostPriorityTask(1, Note(journal, "1-first")));
  ASSERT_TRUE(pool.PostPriorityTask(1, Note(journal, "1-second")));
  ASSERT_TRUE(pool.PostTask(2, Note(journal, "2-a")));
  EXPECT_TRUE(journal.WaitFor("2-a"));  // device 2 does not wait for device 1
  EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"1-held", "2-a"}));

  journal.Open();
  ASSERT_TRUE(pool.WaitIdle(kWaitMs));
  EXPECT_EQ(journal.Entries(),
            (std::vector<std::string>{"1-held", "2-a", "1-first", "1-second", "1-a", "1-b"}));
}

TEST(DeviceTaskPoolTest, DevicesThatDoNotAnswerDelayOnlyThemselves) {
  CDeviceTaskPool pool;
  ASSERT_TRUE(pool.Start());
  CJournal journal;
  // As many silent devices as there are workers: the next device still gets one.
  for (uint32_t i = 0; i < CDeviceTaskPool::kWorkers; ++i) {
    ASSERT_TRUE(pool.PostTask(100 + i, Hold(journal, "silent-" + std::to_string(i))));
  }
  for (uint32_t i = 0; i < CDeviceTaskPool::kWorkers; ++i) {
    ASSERT_TRUE(journal.WaitFor("silent-" + std::to_string(i)));
  }
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(pool.PostTask(7, Note(journal, "answering")));
  EXPECT_TRUE(journal.WaitFor("answering"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_GT(pool.WorkerCount(), CDeviceTaskPool::kWorkers);
  journal.Open();
  EXPECT_TRUE(pool.WaitIdle(kWaitMs));
}

TEST(DeviceTaskPoolTest, StopDeletesWaitingTasksUnrunAndRefusesNewOnes) {
  CDeviceTaskPool pool;
  ASSERT_TRUE(pool.Start());
  CJournal journal;
  ASSERT_TRUE(pool.PostTask(1, Hold(journal, "held")));
  ASSERT_TRUE(journal.WaitFor("held"));
  ASSERT_TRUE(pool.PostTask(1, Note(journal, "never")));
  std::thread opener([&] {
    // The held task ends once the stop has begun (new tasks are refused).
    for (;;) {
      CDeviceTaskPool::TaskPtr pProbe = Note(journal, "probe");
      if (!pool.PostTask(2, std::move(pProbe))) {
        EXPECT_NE(pProbe, nullptr);  // a refused task stays with the caller
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    journal.Open();
  });
  pool.Stop();
  opener.join();
  const std::vector<std::string> vecEntries = journal.Entries();
  EXPECT_EQ(std::count(vecEntries.begin(), vecEntries.end(), "never"), 0);
  CDeviceTaskPool::TaskPtr pLate = Note(journal, "late");
  EXPECT_FALSE(pool.PostTask(1, std::move(pLate)));
  EXPECT_NE(pLate, nullptr);
}

}  // namespace
}  // namespace runtimetest
