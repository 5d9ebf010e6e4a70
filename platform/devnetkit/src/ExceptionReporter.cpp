#include "ExceptionReporter.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "CallbackSlot.h"
#include "Registry.h"

namespace DevNetKit {
namespace {

// How often an idle login connection is looked at; a lost device is seen within this.
constexpr std::chrono::milliseconds kWatchInterval{500};

class CExceptionReporter {
 public:
  CExceptionReporter() {
    // The watch thread walks the login table: it must outlive this object.
    LoginTable();
  }
  ~CExceptionReporter() { StopWatch(); }

  void Set(DNK_EXCEPTION_CALLBACK pfnCallback, void* pUser) {
    std::lock_guard<std::mutex> control(m_controlMutex);
    m_callback.Set(pfnCallback, pUser);
    if (pfnCallback != nullptr) {
      StartWatch();
    } else {
      StopWatch();
    }
  }

  void Report(uint32_t dwType, int32_t lHandle) { m_callback.Invoke(dwType, lHandle); }

 private:
  void StartWatch() {
    std::lock_guard<std::mutex> lock(m_watchMutex);
    if (m_thread.joinable()) return;
    m_bStop = false;
    try {
      m_thread = std::thread([this] { WatchLoop(); });
    } catch (const std::system_error&) {
      // No thread: broken calls still end their connection, only the report is missing.
    }
  }

  void StopWatch() {
    std::thread thread;
    {
      std::lock_guard<std::mutex> lock(m_watchMutex);
      m_bStop = true;
      thread = std::move(m_thread);
    }
    m_cvStop.notify_all();
    if (thread.joinable()) thread.join();
  }

  void WatchLoop() {
    std::unique_lock<std::mutex> lock(m_watchMutex);
    while (!m_cvStop.wait_for(lock, kWatchInterval, [this] { return m_bStop; })) {
      lock.unlock();
      for (const auto& entry : LoginTable().Snapshot()) {
        if (entry.second->CheckConnectionLost()) Report(DNK_EXCEPTION_LOGIN_LOST, entry.first);
      }
      lock.lock();
    }
  }

  std::mutex m_controlMutex;  // serialises Set
  CCallbackSlot<DNK_EXCEPTION_CALLBACK> m_callback;

  std::mutex m_watchMutex;  // guards m_thread and m_bStop
  std::condition_variable m_cvStop;
  std::thread m_thread;
  bool m_bStop = false;
};

CExceptionReporter& Reporter() {
  static CExceptionReporter s_reporter;
  return s_reporter;
}

}  // namespace

void SetExceptionCallback(DNK_EXCEPTION_CALLBACK pfnCallback, void* pUser) {
  Reporter().Set(pfnCallback, pUser);
}

void ReportException(uint32_t dwType, int32_t lHandle) { Reporter().Report(dwType, lHandle); }

}  // namespace DevNetKit
