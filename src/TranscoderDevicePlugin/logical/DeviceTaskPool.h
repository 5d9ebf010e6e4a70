#pragma once
// The workers that run device tasks (login, logout, arming). Tasks are posted under a key,
// the device's ID: the tasks of one key run one at a time in posting order (priority tasks
// first), the tasks of different keys run at the same time on a small set of workers, so a
// device that does not answer delays only its own tasks. When every worker has been waiting
// on a device for a while and other devices' tasks wait, one more worker is started, up to
// the device limit; the pool never shrinks while it runs.
// Thread rules: Post*/WaitIdle from any thread; Start()/Stop() from any thread but never
// from a task of the pool.

#include <Corelib/Task.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace TranscoderDevicePlugin {

class CDeviceTaskPool {
 public:
  using TaskPtr = std::unique_ptr<Corelib::CTask>;
  // Tasks posted without a key share this one.
  static constexpr uint32_t kSharedKey = 0xFFFFFFFFu;
  static constexpr size_t kWorkers = 8;
  static constexpr size_t kMaxWorkers = 64;
  // How long all workers must have been on their tasks before one more is started.
  static constexpr std::chrono::milliseconds kStallTime{200};

  CDeviceTaskPool();
  ~CDeviceTaskPool();  // stops
  CDeviceTaskPool(const CDeviceTaskPool&) = delete;
  CDeviceTaskPool& operator=(const CDeviceTaskPool&) = delete;

  // Starts the workers; true when they run (also when they already ran).
  bool Start();
  // Stops taking tasks, lets running tasks end, joins the workers and deletes the tasks still
  // waiting without running them. A stopped pool can be started again.
  void Stop();

  // Ownership: on true the pool has taken |pTask| (and deletes it after its run, or unrun at
  // Stop); on false (null task, pool not running) |pTask| is left with the caller.
  bool PostTask(uint32_t dwKey, TaskPtr&& pTask);
  // Runs before the tasks of the same key that still wait (priority tasks keep their order),
  // and its key goes ahead of keys that only have normal tasks.
  bool PostPriorityTask(uint32_t dwKey, TaskPtr&& pTask);
  // The shared key; the pool takes the task on true, else the caller still owns it.
  bool PostTask(Corelib::CTask* pTask);
  bool PostPriorityTask(Corelib::CTask* pTask);

  // True once no task waits or runs; false after |iTimeoutMs| milliseconds.
  bool WaitIdle(int iTimeoutMs);
  size_t WorkerCount() const;

 private:
  struct Strand {
    std::deque<TaskPtr> tasks;
    size_t nPriority = 0;  // priority tasks at the front of |tasks|
    bool bRunning = false;
    bool bReady = false;  // listed in one of the ready queues
    bool bReadyPriority = false;
  };
  bool Post(uint32_t dwKey, TaskPtr&& pTask, bool bPriority);
  void MakeReadyLocked(uint32_t dwKey, Strand& strand);
  void StartWorkerLocked();
  void WorkerMain(size_t nIndex);
  void SupervisorMain();
  bool IdleLocked() const;

  mutable std::mutex m_mutex;
  std::condition_variable m_cvWork;
  std::condition_variable m_cvIdle;
  std::condition_variable m_cvSupervisor;
  std::map<uint32_t, Strand> m_mapStrands;
  std::deque<uint32_t> m_readyPriority;
  std::deque<uint32_t> m_readyNormal;
  std::vector<std::thread> m_vecWorkers;
  std::vector<std::chrono::steady_clock::time_point> m_vecBusySince;  // max() when idle
  std::thread m_supervisor;
  size_t m_nBusy = 0;
  bool m_bRunning = false;
  bool m_bStopping = false;
};

}  // namespace TranscoderDevicePlugin
