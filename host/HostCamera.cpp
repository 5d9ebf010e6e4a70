/*
 * Wraps a fixed CameraInfo and index as a vorlan::ICamera; only the stream ID info is changeable,
 * atomically.
 */
#include "HostCamera.h"

namespace VorlanClient {

CHostCamera::CHostCamera(const CameraInfo& struInfo, int iCameraIndex)
    : m_struInfo(struInfo), m_iCameraIndex(iCameraIndex) {}

void CHostCamera::GetDeviceLoginInfo(vorlan::DeviceLoginInfo& struInfo) const {
  struInfo = m_struInfo.struDeviceLogin;
}

}  // namespace VorlanClient
