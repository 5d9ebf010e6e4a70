#pragma once
// One registered callback of the SDK and its user pointer, and the rule for calling out: no
// lock is held while the callback runs. The registration is copied out under the lock and the
// call counted; a new registration returns once the calls of the old one on other threads have
// ended, so the caller may free what the old user pointer points to. A callback may change the
// registration from inside its own call: that call waits for no call (it is one itself, and
// two calls waiting for each other would wait for ever).
// One slot per callback type (the calls in progress on a thread are counted per type).

#include <condition_variable>
#include <mutex>

namespace DevNetKit {

template <class Fn>
class CCallbackSlot {
 public:
  CCallbackSlot() = default;
  CCallbackSlot(const CCallbackSlot&) = delete;
  CCallbackSlot& operator=(const CCallbackSlot&) = delete;

  // Registers |pfn| (null: none) with |pUser|.
  void Set(Fn pfn, void* pUser) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pfn = pfn;
    m_pUser = pUser;
    // The calls running now are of an earlier registration; later calls are not waited for.
    m_nEarlierCalls += m_nCurrentCalls;
    m_nCurrentCalls = 0;
    ++m_nGeneration;
    if (s_nCallsOnThisThread == 0) {
      m_cvQuiet.wait(lock, [this] { return m_nEarlierCalls == 0; });
    }
  }

  // Calls the registered callback, if any, with |args| and the user pointer.
  template <class... Args>
  void Invoke(Args... args) {
    Fn pfn = nullptr;
    void* pUser = nullptr;
    unsigned long long nGeneration = 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_pfn == nullptr) {
        return;
      }
      pfn = m_pfn;
      pUser = m_pUser;
      nGeneration = m_nGeneration;
      ++m_nCurrentCalls;
    }
    ++s_nCallsOnThisThread;
    pfn(args..., pUser);
    --s_nCallsOnThisThread;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (nGeneration == m_nGeneration) {
        --m_nCurrentCalls;
      } else {
        --m_nEarlierCalls;
      }
    }
    m_cvQuiet.notify_all();
  }

 private:
  static inline thread_local int s_nCallsOnThisThread = 0;

  std::mutex m_mutex;
  std::condition_variable m_cvQuiet;  // signalled when a call ends
  Fn m_pfn = nullptr;
  void* m_pUser = nullptr;
  unsigned long long m_nGeneration = 0;  // registrations so far
  int m_nCurrentCalls = 0;               // running calls of the current registration
  int m_nEarlierCalls = 0;               // running calls of earlier registrations
};

}  // namespace DevNetKit
