#include "StreamIndexPool.h"

#include <limits>

namespace TranscoderDevicePlugin {

int32_t CStreamIndexPool::SmallestFree(int32_t iCameraID) const {
  const auto itHole = m_setHoles.lower_bound({iCameraID, std::numeric_limits<int32_t>::min()});
  if (itHole != m_setHoles.end() && itHole->first == iCameraID) {
    return itHole->second;
  }
  const auto it = m_mapCameras.find(iCameraID);
  return it != m_mapCameras.end() ? it->second.iFrontier : 1;
}

void CStreamIndexPool::Take(int32_t iCameraID, int32_t iIndex) {
  CameraIndexes& camera = m_mapCameras[iCameraID];
  auto it = camera.mapUsed.emplace(iIndex, 0).first;
  if (++it->second > 1 || iIndex < 1) {
    return;  // used already, or outside the indexes handed out
  }
  if (iIndex < camera.iFrontier) {
    m_setHoles.erase({iCameraID, iIndex});
    return;
  }
  // Past the run of used indexes that now reaches the frontier.
  while (it != camera.mapUsed.end() && it->first == camera.iFrontier) {
    ++camera.iFrontier;
    ++it;
  }
}

void CStreamIndexPool::Release(int32_t iCameraID, int32_t iIndex) {
  const auto itCamera = m_mapCameras.find(iCameraID);
  if (itCamera == m_mapCameras.end()) {
    return;
  }
  CameraIndexes& camera = itCamera->second;
  const auto it = camera.mapUsed.find(iIndex);
  if (it == camera.mapUsed.end() || --it->second > 0) {
    return;
  }
  camera.mapUsed.erase(it);
  if (camera.mapUsed.empty()) {
    // A camera without a used index starts again from 1: its holes go with it.
    const auto itFirst = m_setHoles.lower_bound({iCameraID, std::numeric_limits<int32_t>::min()});
    auto itLast = itFirst;
    while (itLast != m_setHoles.end() && itLast->first == iCameraID) {
      ++itLast;
    }
    m_setHoles.erase(itFirst, itLast);
    m_mapCameras.erase(itCamera);
    return;
  }
  if (iIndex >= 1 && iIndex < camera.iFrontier) {
    m_setHoles.emplace(iCameraID, iIndex);
  }
}

void CStreamIndexPool::Clear() {
  m_mapCameras.clear();
  m_setHoles.clear();
}

}  // namespace TranscoderDevicePlugin
