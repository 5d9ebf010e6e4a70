#pragma once
// Process-wide objects of the plug-in: created on first use under double-checked locking
// (a static pointer and a static mutex) and deleted when the library is unloaded.
// Instance() may be called from any thread.

#include <atomic>
#include <mutex>

namespace TranscoderDevicePlugin {
namespace details {

template <class T>
class CLazyInstance {
 public:
  static T* Instance() {
    T* pInstance = s_pInstance.load(std::memory_order_acquire);
    if (pInstance == nullptr) {
      std::lock_guard<std::mutex> guard(s_mutex);
      pInstance = s_pInstance.load(std::memory_order_relaxed);
      if (pInstance == nullptr) {
        pInstance = new T();
        s_pInstance.store(pInstance, std::memory_order_release);
        static CDeleter s_deleter;  // runs at static destruction, i.e. library unload
      }
    }
    return pInstance;
  }

 private:
  struct CDeleter {
    ~CDeleter() { delete s_pInstance.exchange(nullptr); }
  };
  static std::atomic<T*> s_pInstance;
  static std::mutex s_mutex;
};

template <class T>
std::atomic<T*> CLazyInstance<T>::s_pInstance{nullptr};
template <class T>
std::mutex CLazyInstance<T>::s_mutex;

}  // namespace details
}  // namespace TranscoderDevicePlugin
