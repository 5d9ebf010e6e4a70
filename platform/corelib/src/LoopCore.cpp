#include "LoopCore.h"

namespace Corelib {
namespace details {

constexpr std::chrono::milliseconds CLoopCore::kDelayTurn;

CLoopCore::~CLoopCore() { Stop(); }

bool CLoopCore::Post(CTask* pTask, CDelayTask* pDelay, bool bPriority) {
  if (pTask == nullptr) {
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bAccepting) {
      return false;
    }
    (bPriority ? m_priority : m_normal).push_back(Entry{pTask, pDelay});
  }
  m_cvWake.notify_one();
  return true;
}

bool CLoopCore::Start() {
  std::lock_guard<std::mutex> control(m_controlMutex);
  if (m_thread.joinable()) {
    return true;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAccepting = true;
    m_bStopping = false;
  }
  try {
    m_thread = std::thread(&CLoopCore::ThreadMain, this);
  } catch (...) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAccepting = false;
    return false;
  }
  return true;
}

void CLoopCore::Stop() {
  std::lock_guard<std::mutex> control(m_controlMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAccepting = false;
    m_bStopping = true;
  }
  m_cvWake.notify_all();
  if (m_thread.joinable()) {
    m_thread.join();
  }
  // The thread has gone: whatever still waits is deleted unrun. Deleting happens outside the
  // lock because a task's destructor may post elsewhere (or here, which then answers false).
  std::vector<CTask*> leftovers;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    leftovers = TakeAllLocked();
    m_bRunningReady = false;
  }
  m_cvIdle.notify_all();
  for (CTask* pTask : leftovers) {
    delete pTask;
  }
}

bool CLoopCore::WaitIdle(int iTimeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_cvIdle.wait_for(lock, std::chrono::milliseconds(iTimeoutMs),
                           [this] { return IsIdleLocked(); });
}

bool CLoopCore::IsIdleLocked() const {
  return m_priority.empty() && m_normal.empty() && !m_bRunningReady;
}

std::vector<CTask*> CLoopCore::TakeAllLocked() {
  std::vector<CTask*> tasks;
  for (const Entry& entry : m_priority) tasks.push_back(entry.pTask);
  for (const Entry& entry : m_normal) tasks.push_back(entry.pTask);
  for (CDelayTask* pDelay : m_delayed) tasks.push_back(pDelay);
  m_priority.clear();
  m_normal.clear();
  m_delayed.clear();
  return tasks;
}

void CLoopCore::RunDelayTurn(std::vector<CDelayTask*>& delayBatch) {
  std::vector<CDelayTask*> stillDelaying;
  for (CDelayTask* pDelay : delayBatch) {
    pDelay->Run();
    if (pDelay->IsStillDelay()) {
      stillDelaying.push_back(pDelay);
    } else {
      delete pDelay;
    }
  }
  delayBatch.swap(stillDelaying);
}

void CLoopCore::ThreadMain() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point nextDelayTurn = Clock::now() + kDelayTurn;
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    if (m_bStopping) {
      break;
    }
    // Delay tasks get a turn every kDelayTurn, even while ready tasks keep coming.
    if (!m_delayed.empty() && Clock::now() >= nextDelayTurn) {
      std::vector<CDelayTask*> delayBatch;
      delayBatch.swap(m_delayed);
      lock.unlock();
      RunDelayTurn(delayBatch);
      lock.lock();
      // Kept tasks go back before any delay task that arrived during this turn.
      m_delayed.insert(m_delayed.begin(), delayBatch.begin(), delayBatch.end());
      nextDelayTurn = Clock::now() + kDelayTurn;
      continue;
    }
    std::deque<Entry>& queue = !m_priority.empty() ? m_priority : m_normal;
    if (queue.empty()) {
      m_cvIdle.notify_all();
      // Sleep until a task arrives, or until the next delay turn when delay tasks wait: no
      // spinning while only delay tasks are kept.
      if (m_delayed.empty()) {
        m_cvWake.wait(lock);
      } else {
        m_cvWake.wait_until(lock, nextDelayTurn);
      }
      continue;
    }
    const Entry entry = queue.front();
    queue.pop_front();
    m_bRunningReady = true;
    lock.unlock();
    entry.pTask->Run();
    const bool bKeep = entry.pDelay != nullptr && entry.pDelay->IsStillDelay();
    if (!bKeep) {
      delete entry.pTask;
    }
    lock.lock();
    if (bKeep) {
      m_delayed.push_back(entry.pDelay);
    }
    m_bRunningReady = false;
  }
}

}  // namespace details
}  // namespace Corelib
