#pragma once
// The machinery behind every message loop: the queues, the thread and the turn rules.

#include <Corelib/Task.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Corelib {
namespace details {

class CLoopCore {
 public:
  CLoopCore() = default;
  ~CLoopCore();
  CLoopCore(const CLoopCore&) = delete;
  CLoopCore& operator=(const CLoopCore&) = delete;

  bool Post(CTask* pTask, CDelayTask* pDelay, bool bPriority);
  bool Start();
  void Stop();
  bool WaitIdle(int iTimeoutMs);

 private:
  // One waiting task; |pDelay| is set when it was posted as a delay task.
  struct Entry {
    CTask* pTask;
    CDelayTask* pDelay;
  };

  void ThreadMain();
  // Runs every delay task kept from earlier turns once; called without the lock held.
  void RunDelayTurn(std::vector<CDelayTask*>& delayBatch);
  bool IsIdleLocked() const;
  std::vector<CTask*> TakeAllLocked();

  static constexpr std::chrono::milliseconds kDelayTurn{20};

  std::mutex m_controlMutex;  // serialises Start() and Stop()
  std::thread m_thread;

  mutable std::mutex m_mutex;  // guards everything below
  std::condition_variable m_cvWake;
  std::condition_variable m_cvIdle;
  bool m_bAccepting = false;
  bool m_bStopping = false;
  bool m_bRunningReady = false;
  std::deque<Entry> m_priority;
  std::deque<Entry> m_normal;
  std::vector<CDelayTask*> m_delayed;  // run before, still delaying
};

}  // namespace details
}  // namespace Corelib
