#include "StreamIndexPool.h"

#include <algorithm>

namespace TranscoderDevicePlugin {

namespace {

// Below this the smallest free index follows from whether index 1 is used.
constexpr int32_t kFirstMarkedIndex = 3;

uint64_t KeyOf(int32_t iCameraID, int32_t iIndex) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(iCameraID)) << 32) |
         static_cast<uint32_t>(iIndex);
}

}  // namespace

bool CStreamIndexPool::IsUsed(int32_t iCameraID, int32_t iIndex) const {
  return m_mapUsed.count(KeyOf(iCameraID, iIndex)) != 0;
}

int32_t CStreamIndexPool::SmallestFree(int32_t iCameraID) const {
  const auto it = m_mapSmallestFree.find(iCameraID);
  if (it != m_mapSmallestFree.end()) {
    return it->second;
  }
  return IsUsed(iCameraID, 1) ? 2 : 1;
}

void CStreamIndexPool::SetSmallestFree(int32_t iCameraID, int32_t iSmallestFree) {
  if (iSmallestFree >= kFirstMarkedIndex) {
    m_mapSmallestFree[iCameraID] = iSmallestFree;
  } else {
    m_mapSmallestFree.erase(iCameraID);
  }
}

void CStreamIndexPool::Take(int32_t iCameraID, int32_t iIndex) {
  int32_t iSmallestFree = SmallestFree(iCameraID);
  ++m_mapUsed[KeyOf(iCameraID, iIndex)];
  if (iIndex != iSmallestFree) {
    return;
  }
  // Past the run of used indexes that now reaches the smallest free one.
  while (IsUsed(iCameraID, iSmallestFree)) {
    ++iSmallestFree;
  }
  SetSmallestFree(iCameraID, iSmallestFree);
}

void CStreamIndexPool::Release(int32_t iCameraID, int32_t iIndex) {
  const auto it = m_mapUsed.find(KeyOf(iCameraID, iIndex));
  if (it == m_mapUsed.end()) {
    return;
  }
  const int32_t iSmallestFree = SmallestFree(iCameraID);
  if (--it->second > 0) {
    return;
  }
  m_mapUsed.erase(it);
  if (iIndex >= 1) {
    SetSmallestFree(iCameraID, std::min(iSmallestFree, iIndex));
  }
}

void CStreamIndexPool::Clear() {
  m_mapUsed.clear();
  m_mapSmallestFree.clear();
}

}  // namespace TranscoderDevicePlugin
