#include "StreamIndexPool.h"

#include <algorithm>

namespace TranscoderDevicePlugin {

int32_t CStreamIndexPool::SmallestFree(int32_t iCameraID) const {
  const auto it = m_mapCameras.find(iCameraID);
  return it != m_mapCameras.end() ? it->second.iSmallestFree : 1;
}

void CStreamIndexPool::Take(int32_t iCameraID, int32_t iIndex) {
  CameraIndexes& camera = m_mapCameras[iCameraID];
  auto it = camera.mapUsed.emplace(iIndex, 0).first;
  ++it->second;
  // Past the run of used indexes that now reaches the smallest free one.
  while (it != camera.mapUsed.end() && it->first == camera.iSmallestFree) {
    ++camera.iSmallestFree;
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
    m_mapCameras.erase(itCamera);
    return;
  }
  if (iIndex >= 1) {
    camera.iSmallestFree = std::min(camera.iSmallestFree, iIndex);
  }
}

}  // namespace TranscoderDevicePlugin
