#pragma once
// The observers of one notifying object, in registration order (duplicates kept).
// Thread rules: Add/Remove/RemoveSync from any thread; Notify from any thread, also several at
// once (the devices notify on the notify loop only, which keeps their records in order).
// The rule for every call out of the plug-in's lists: no lock is held while an observer runs.
// An observer may Add or Remove (itself or others) from inside its notification; RemoveSync
// there would wait for ever and is not allowed.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace TranscoderDevicePlugin {

template <class O>
class CObserverList {
 public:
  CObserverList() = default;
  CObserverList(const CObserverList&) = delete;
  CObserverList& operator=(const CObserverList&) = delete;

  // false for a null observer. One added during a notification gets the next record.
  bool Add(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observers.push_back(pObserver);
    return true;
  }

  // Erases one registration. The observer is not called again, but during a notification it
  // may still be inside its call when this returns.
  bool Remove(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    EraseFirstLocked(pObserver);
    return true;
  }

  // Erases one registration and returns only when no notification is running.
  bool RemoveSync(O* pObserver) {
    if (pObserver == nullptr) {
      return false;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    EraseFirstLocked(pObserver);
    m_cvQuiet.wait(lock, [this] { return m_nNotifying == 0; });
    return true;
  }

  // Calls (observer->*method)(args...) on every observer registered when it starts, in
  // order, skipping those removed meanwhile; the lock is taken only between the calls.
  template <class Method, class... Args>
  void Notify(Method method, const Args&... args) {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_nNotifying;
    const size_t nCount = m_observers.size();
    for (size_t i = 0; i < nCount; ++i) {
      O* pObserver = m_observers[i];  // removals only clear slots while a notification runs
      if (pObserver == nullptr) {
        continue;
      }
      lock.unlock();
      (pObserver->*method)(args...);
      lock.lock();
    }
    if (--m_nNotifying == 0) {
      m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr),
                        m_observers.end());
      m_cvQuiet.notify_all();
    }
  }

 private:
  void EraseFirstLocked(O* pObserver) {
    auto it = std::find(m_observers.begin(), m_observers.end(), pObserver);
    if (it == m_observers.end()) {
      return;
    }
    if (m_nNotifying > 0) {
      *it = nullptr;  // a running notification indexes the slots; compacted when it ends
    } else {
      m_observers.erase(it);
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_cvQuiet;  // signalled when the last running notification ends
  std::vector<O*> m_observers;
  int m_nNotifying = 0;
};

}  // namespace TranscoderDevicePlugin
