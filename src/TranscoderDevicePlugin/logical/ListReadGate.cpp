/*
 * Counts free slots under one mutex: Enter takes one, waiting up to a time limit for Leave to give
 * one back.
 */
#include "ListReadGate.h"

namespace TranscoderDevicePlugin {

CListReadGate& CListReadGate::Instance() {
  static CListReadGate s_gate;
  return s_gate;
}

bool CListReadGate::Enter(std::chrono::milliseconds maxWait) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!m_cvFreed.wait_for(lock, maxWait, [this] { return m_nFree > 0; })) {
    return false;
  }
  --m_nFree;
  return true;
}

void CListReadGate::Leave() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nFree;
  }
  // Notified after the lock is released, so the woken waiter need not block on the mutex.
  m_cvFreed.notify_one();
}

}  // namespace TranscoderDevicePlugin
