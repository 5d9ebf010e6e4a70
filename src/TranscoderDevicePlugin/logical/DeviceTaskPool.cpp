/*
 * Runs tasks on a thread pool in strands keyed by a 32-bit number: tasks of one key run one at a
 * time and in order, with priority tasks ahead of normal ones. Post queues a task on its strand
 * and puts the key on a ready queue. A worker takes a key, runs the front task outside the lock,
 * and requeues the key when more tasks wait. A supervisor adds workers when all of them sit on
 * long tasks, and Stop joins every thread and deletes the unrun tasks.
 */
#include "DeviceTaskPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace TranscoderDevicePlugin {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSupervisorTick = std::chrono::milliseconds(50);

}  // namespace

CDeviceTaskPool::CDeviceTaskPool() = default;

CDeviceTaskPool::~CDeviceTaskPool() { Stop(); }

bool CDeviceTaskPool::Start() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_bRunning) {
    return true;
  }
  m_bRunning = true;
  m_bStopping = false;
  // A failed thread start keeps the workers already made. The pool runs while at least one worker
  // exists, even if the supervisor thread is missing.
  try {
    while (m_vecWorkers.size() < kWorkers) {
      StartWorkerLocked();
    }
    m_supervisor = std::thread(&CDeviceTaskPool::SupervisorMain, this);
  } catch (const std::system_error&) {
    if (m_vecWorkers.empty()) {
      m_bRunning = false;  // not one thread: nothing would ever run a task
    }
  }
  return m_bRunning;
}

void CDeviceTaskPool::StartWorkerLocked() {
  const size_t nIndex = m_vecWorkers.size();
  // The busy slot is pushed before the thread starts because the new worker indexes m_vecBusySince
  // by nIndex. It is popped again if the start throws.
  m_vecBusySince.push_back(Clock::time_point::max());
  try {
    m_vecWorkers.emplace_back(&CDeviceTaskPool::WorkerMain, this, nIndex);
  } catch (...) {
    m_vecBusySince.pop_back();
    throw;
  }
}

void CDeviceTaskPool::Stop() {
  std::vector<std::thread> vecWorkers;
  std::thread supervisor;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bRunning) {
      return;
    }
    m_bStopping = true;
    // Threads are moved out under the lock but joined after it, because workers need the lock to
    // see m_bStopping and leave.
    vecWorkers.swap(m_vecWorkers);
    supervisor.swap(m_supervisor);
  }
  m_cvWork.notify_all();
  m_cvSupervisor.notify_all();
  for (std::thread& worker : vecWorkers) {
    worker.join();
  }
  if (supervisor.joinable()) {
    supervisor.join();
  }
  std::map<uint32_t, Strand> mapUnrun;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    mapUnrun.swap(m_mapStrands);
    m_readyPriority.clear();
    m_readyNormal.clear();
    m_vecBusySince.clear();
    m_nBusy = 0;
    m_bRunning = false;
    m_bStopping = false;
  }
  m_cvIdle.notify_all();
  mapUnrun.clear();  // deletes the unrun tasks outside the lock: their destructors may post
}

bool CDeviceTaskPool::PostTask(uint32_t dwKey, TaskPtr&& pTask) {
  return Post(dwKey, std::move(pTask), false);
}

bool CDeviceTaskPool::PostPriorityTask(uint32_t dwKey, TaskPtr&& pTask) {
  return Post(dwKey, std::move(pTask), true);
}

bool CDeviceTaskPool::PostTask(Corelib::CTask* pTask) {
  TaskPtr pOwned(pTask);
  const bool bPosted = Post(kSharedKey, std::move(pOwned), false);
  // After a successful Post, pOwned is already empty. release only keeps a refused task from being
  // deleted here.
  pOwned.release();  // on failure the caller keeps it, as with the message loops
  return bPosted;
}

bool CDeviceTaskPool::PostPriorityTask(Corelib::CTask* pTask) {
  TaskPtr pOwned(pTask);
  const bool bPosted = Post(kSharedKey, std::move(pOwned), true);
  pOwned.release();
  return bPosted;
}

bool CDeviceTaskPool::Post(uint32_t dwKey, TaskPtr&& pTask, bool bPriority) {
  if (!pTask) {
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bRunning || m_bStopping) {
      return false;
    }
    Strand& strand = m_mapStrands[dwKey];
    if (bPriority) {
      // A priority task goes after earlier priority tasks but before every normal one. For
      // example, with two priority and three normal tasks queued, a new one lands at index 2.
      strand.tasks.insert(strand.tasks.begin() + static_cast<std::ptrdiff_t>(strand.nPriority),
                          std::move(pTask));
      ++strand.nPriority;
    } else {
      strand.tasks.push_back(std::move(pTask));
    }
    MakeReadyLocked(dwKey, strand);
  }
  m_cvWork.notify_one();
  return true;
}

void CDeviceTaskPool::MakeReadyLocked(uint32_t dwKey, Strand& strand) {
  // A running strand is requeued by its worker when the task ends, and a queued one can at most
  // move from the normal queue to the priority queue. Each key therefore sits in at most one ready
  // queue, once.
  if (strand.bRunning || strand.tasks.empty()) {
    return;
  }
  const bool bPriority = strand.nPriority > 0;
  if (strand.bReady) {
    if (!bPriority || strand.bReadyPriority) {
      return;
    }
    // It waited behind normal keys: its new priority task moves it ahead.
    m_readyNormal.erase(std::find(m_readyNormal.begin(), m_readyNormal.end(), dwKey));
  }
  (bPriority ? m_readyPriority : m_readyNormal).push_back(dwKey);
  strand.bReady = true;
  strand.bReadyPriority = bPriority;
}

void CDeviceTaskPool::WorkerMain(size_t nIndex) {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_cvWork.wait(
        lock, [this] { return m_bStopping || !m_readyPriority.empty() || !m_readyNormal.empty(); });
    if (m_bStopping) {
      return;
    }
    std::deque<uint32_t>& ready = m_readyPriority.empty() ? m_readyNormal : m_readyPriority;
    const uint32_t dwKey = ready.front();
    ready.pop_front();
    Strand& strand = m_mapStrands[dwKey];
    strand.bReady = false;
    strand.bRunning = true;
    // bRunning keeps other workers off this key while its task runs without the lock.
    TaskPtr pTask = std::move(strand.tasks.front());
    strand.tasks.pop_front();
    // The task just taken was a priority one exactly when nPriority is above zero, since priority
    // tasks sit at the front.
    if (strand.nPriority > 0) {
      --strand.nPriority;
    }
    ++m_nBusy;
    m_vecBusySince[nIndex] = Clock::now();
    lock.unlock();
    pTask->Run();
    pTask.reset();
    lock.lock();
    m_vecBusySince[nIndex] = Clock::time_point::max();
    --m_nBusy;
    Strand& after = m_mapStrands[dwKey];  // the map may have grown meanwhile
    after.bRunning = false;
    if (after.tasks.empty()) {
      m_mapStrands.erase(dwKey);  // keys come and go with devices: keep no empty strands
    } else {
      MakeReadyLocked(dwKey, after);
      m_cvWork.notify_one();
    }
    // WaitIdle's waiters wake only when no task runs and no strand holds tasks.
    if (IdleLocked()) {
      m_cvIdle.notify_all();
    }
  }
}

void CDeviceTaskPool::SupervisorMain() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_bStopping) {
    m_cvSupervisor.wait_for(lock, kSupervisorTick);
    if (m_bStopping) {
      return;
    }
    const size_t nReady = m_readyPriority.size() + m_readyNormal.size();
    if (nReady == 0 || m_nBusy < m_vecWorkers.size()) {
      continue;
    }
    // With the comparator reversed, min_element yields the most recent start, so the pool counts
    // as stalled only when even the newest task has run for kStallTime.
    const Clock::time_point tpLatest =
        *std::min_element(m_vecBusySince.begin(), m_vecBusySince.end(),
                          [](Clock::time_point a, Clock::time_point b) { return a > b; });
    if (Clock::now() - tpLatest < kStallTime) {
      continue;  // the workers are moving
    }
    // Every worker waits on a device: one more per waiting key, up to the limit.
    const size_t nWanted = std::min(kMaxWorkers, m_vecWorkers.size() + nReady);
    try {
      while (m_vecWorkers.size() < nWanted) {
        StartWorkerLocked();
      }
    } catch (const std::system_error&) {
      // No thread to spare: the waiting keys keep waiting for a worker.
    }
  }
}

bool CDeviceTaskPool::IdleLocked() const { return m_nBusy == 0 && m_mapStrands.empty(); }

// False when the timeout passes first. A pool that never got a task, or was stopped, counts as
// idle at once.
bool CDeviceTaskPool::WaitIdle(int iTimeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_cvIdle.wait_for(lock, std::chrono::milliseconds(iTimeoutMs),
                           [this] { return IdleLocked(); });
}

size_t CDeviceTaskPool::WorkerCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_vecWorkers.size();
}

}  // namespace TranscoderDevicePlugin
