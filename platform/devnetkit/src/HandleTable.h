#pragma once
// Maps the integer handles of the C API to shared objects. A call takes its own shared
// reference, so an object removed by another thread stays alive until that call ends.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace DevNetKit {

template <typename T>
class CHandleTable {
 public:
  // A fresh handle >= 0, or -1 when every handle is taken.
  int32_t Add(std::shared_ptr<T> spObject) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int64_t i = 0; i <= std::numeric_limits<int32_t>::max(); ++i) {
      const int32_t lHandle = m_lNext;
      m_lNext = m_lNext == std::numeric_limits<int32_t>::max() ? 0 : m_lNext + 1;
      if (m_mapObjects.emplace(lHandle, spObject).second) return lHandle;
    }
    return -1;
  }

  std::shared_ptr<T> Find(int32_t lHandle) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapObjects.find(lHandle);
    return it == m_mapObjects.end() ? nullptr : it->second;
  }

  std::shared_ptr<T> Remove(int32_t lHandle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapObjects.find(lHandle);
    if (it == m_mapObjects.end()) return nullptr;
    auto spObject = it->second;
    m_mapObjects.erase(it);
    return spObject;
  }

  // Every handle with its object, in handle order.
  std::vector<std::pair<int32_t, std::shared_ptr<T>>> Snapshot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_mapObjects.begin(), m_mapObjects.end()};
  }

  std::vector<std::shared_ptr<T>> RemoveAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<T>> vecObjects;
    for (auto& entry : m_mapObjects) vecObjects.push_back(entry.second);
    m_mapObjects.clear();
    return vecObjects;
  }

 private:
  mutable std::mutex m_mutex;
  std::map<int32_t, std::shared_ptr<T>> m_mapObjects;
  int32_t m_lNext = 0;
};

}  // namespace DevNetKit
