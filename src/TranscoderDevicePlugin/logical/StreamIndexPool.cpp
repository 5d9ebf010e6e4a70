#include "StreamIndexPool.h"

#include <limits>

namespace TranscoderDevicePlugin {

namespace {

// Below this the frontier follows from whether index 1 is used.
constexpr int32_t kFirstMarkedIndex = 3;

uint64_t KeyOf(int32_t iCameraID, int32_t iIndex) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(iCameraID)) << 32) |
         static_cast<uint32_t>(iIndex);
}

}  // namespace

bool CStreamIndexPool::IsUsed(int32_t iCameraID, int32_t iIndex) const {
  return m_indexUsed.Find(KeyOf(iCameraID, iIndex)) != nullptr;
}

int32_t CStreamIndexPool::Frontier(int32_t iCameraID) const {
  const auto it = m_mapFrontier.find(iCameraID);
  if (it != m_mapFrontier.end()) {
    return it->second;
  }
  return IsUsed(iCameraID, 1) ? 2 : 1;
}

void CStreamIndexPool::SetFrontier(int32_t iCameraID, int32_t iFrontier) {
  if (iFrontier >= kFirstMarkedIndex) {
    m_mapFrontier[iCameraID] = iFrontier;
  } else {
    m_mapFrontier.erase(iCameraID);
  }
}

int32_t CStreamIndexPool::SmallestFree(int32_t iCameraID) const {
  const auto itHole = m_setHoles.lower_bound({iCameraID, std::numeric_limits<int32_t>::min()});
  if (itHole != m_setHoles.end() && itHole->first == iCameraID) {
    return itHole->second;
  }
  return Frontier(iCameraID);
}

void CStreamIndexPool::Take(int32_t iCameraID, int32_t iIndex) {
  int32_t iFrontier = Frontier(iCameraID);
  const uint64_t ullKey = KeyOf(iCameraID, iIndex);
  if (uint32_t* pUsers = m_indexUsed.Find(ullKey)) {
    ++*pUsers;
    return;  // used already
  }
  m_indexUsed.Insert(ullKey, 1);
  if (iIndex < 1) {
    return;  // outside the indexes handed out
  }
  if (iIndex < iFrontier) {
    m_setHoles.erase({iCameraID, iIndex});
    return;
  }
  if (iIndex > iFrontier) {
    return;
  }
  // Past the run of used indexes that now reaches the frontier.
  while (IsUsed(iCameraID, iFrontier)) {
    ++iFrontier;
  }
  SetFrontier(iCameraID, iFrontier);
}

void CStreamIndexPool::Release(int32_t iCameraID, int32_t iIndex) {
  const uint64_t ullKey = KeyOf(iCameraID, iIndex);
  uint32_t* pUsers = m_indexUsed.Find(ullKey);
  if (pUsers == nullptr) {
    return;
  }
  const int32_t iFrontier = Frontier(iCameraID);
  if (--*pUsers > 0) {
    return;
  }
  m_indexUsed.Erase(ullKey, 0);
  if (iIndex < 1 || iIndex > iFrontier) {
    return;  // above the frontier a free index is no hole
  }
  if (iIndex < iFrontier - 1) {
    m_setHoles.emplace(iCameraID, iIndex);
    return;
  }
  // Just below the frontier: it comes down, past the holes below, so that a camera whose
  // stream IDs all went keeps nothing.
  int32_t iLowered = iIndex;
  while (iLowered > 1 && m_setHoles.erase({iCameraID, iLowered - 1}) != 0) {
    --iLowered;
  }
  SetFrontier(iCameraID, iLowered);
}

void CStreamIndexPool::Clear() {
  m_indexUsed.Clear();
  m_mapFrontier.clear();
  m_setHoles.clear();
}

}  // namespace TranscoderDevicePlugin
