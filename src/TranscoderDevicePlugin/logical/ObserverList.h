#pragma once
// The observers of one notifying object, in registration order (duplicates kept).
// Thread rules: Add/Remove/RemoveSync from any thread; Notify only on the notify loop.
// An observer may Remove itself from inside its notification (the removal is deferred) but
// must not Add or RemoveSync on the same list there (the list lock is not recursive).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace TranscoderDevicePlugin {

template <class O>
class CObserverList {
 public:
  CObserverList() = default;
  CObserverList(const CObserverList&) = delete;
  CObserverList& operator=(const CObserverList&) = delete;

  // false for a null observer.
  bool Add(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    std::lock_guard<std::mutex> lock(m_listLock);
    m_observers.push_back(pObserver);
    return true;
  }

  // Erases one registration. While a notification runs the removal is deferred: the
  // observer is not called again, but it may still be inside its call when this returns.
  bool Remove(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    if (TryLockList()) {
      EraseFirst(pObserver);
      m_listLock.unlock();
      return true;
    }
    std::lock_guard<std::mutex> pending(m_pendingLock);
    m_pendingRemovals.push_back(pObserver);
    return true;
  }

  // Erases one registration and returns only when no notification is running; never call it
  // from inside a notification of the same list (it would wait for ever).
  bool RemoveSync(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    for (;;) {
      {
        std::lock_guard<std::mutex> pending(m_pendingLock);
        if (TryLockList()) {
          EraseFirst(pObserver);
          m_listLock.unlock();
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Calls (observer->*method)(struParam) on every observer, in order, under the list lock.
  template <class Param>
  void Notify(void (O::*method)(const Param&), const Param& struParam) {
    std::lock_guard<std::mutex> lock(m_listLock);
    m_notifyingThread.store(std::this_thread::get_id());
    for (auto it = m_observers.begin(); it != m_observers.end();) {
      if (TakePendingRemoval(*it)) {
        it = m_observers.erase(it);
        continue;
      }
      ((*it)->*method)(struParam);
      ++it;
    }
    {
      std::lock_guard<std::mutex> pending(m_pendingLock);
      for (O* pRemoved : m_pendingRemovals) {
        EraseFirst(pRemoved);
      }
      m_pendingRemovals.clear();
    }
    m_notifyingThread.store(std::thread::id());
  }

 private:
  // The notifying thread already holds the list lock; a second attempt from it would be
  // undefined for std::mutex, so it counts as "held elsewhere".
  bool TryLockList() {
    if (m_notifyingThread.load() == std::this_thread::get_id()) {
      return false;
    }
    return m_listLock.try_lock();
  }

  // Called with the list lock held.
  void EraseFirst(O* pObserver) {
    auto it = std::find(m_observers.begin(), m_observers.end(), pObserver);
    if (it != m_observers.end()) {
      m_observers.erase(it);
    }
  }

  // true (and the pending entry gone) when a removal of |pObserver| waits.
  bool TakePendingRemoval(O* pObserver) {
    std::lock_guard<std::mutex> pending(m_pendingLock);
    auto it = std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), pObserver);
    if (it == m_pendingRemovals.end()) {
      return false;
    }
    m_pendingRemovals.erase(it);
    return true;
  }

  std::list<O*> m_observers;
  std::mutex m_listLock;  // held for a whole notification
  std::list<O*> m_pendingRemovals;
  std::mutex m_pendingLock;
  std::atomic<std::thread::id> m_notifyingThread{};
};

}  // namespace TranscoderDevicePlugin
