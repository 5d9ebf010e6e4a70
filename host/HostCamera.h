#pragma once
// A camera of the client: a channel of one of its encoding devices, in one area. The
// client owns it; the controller, the group manager and the camera tree only point to it.
// GUI thread only, except the getters, which hold values fixed at creation.

#include <vorlan/ICamera.h>

#include <QString>
#include <atomic>

namespace VorlanClient {

// Everything the client knows of a camera and of the encoding device it belongs to.
struct CameraInfo {
  vorlan::ID idCamera = 0;
  QString strName;
  int iType = 0;  // 2 = channel-zero camera
  int iChannelNo = 1;
  int iStreamType = 0;  // 1 = sub stream
  int iTransportProtocol = 0;
  int iStreamMediaServerID = -1;
  vorlan::ID idDevice = 0;
  QString strDeviceName;
  int iDeviceCompanyType = 0;
  vorlan::DeviceLoginInfo struDeviceLogin;
  vorlan::ID idArea = 0;
  bool bOnline = true;
  QString strDescription;
  bool bAudio = false;
  bool bPTZ = false;
  int iResolution = 0;
  int iBitrate = 0;
  int iFrameRate = 0;
  int iVideoEncodeType = 0;
};

class CHostCamera final : public vorlan::ICamera {
 public:
  CHostCamera(const CameraInfo& struInfo, int iCameraIndex);
  ~CHostCamera() = default;
  CHostCamera(const CHostCamera&) = delete;
  CHostCamera& operator=(const CHostCamera&) = delete;

  vorlan::ID GetID() const override { return m_struInfo.idCamera; }
  QString GetName() const override { return m_struInfo.strName; }
  int GetType() const override { return m_struInfo.iType; }
  int GetChannelNo() const override { return m_struInfo.iChannelNo; }
  int GetStreamType() const override { return m_struInfo.iStreamType; }
  int GetTransportProtocol() const override { return m_struInfo.iTransportProtocol; }
  int GetStreamMediaServerID() const override { return m_struInfo.iStreamMediaServerID; }
  vorlan::ID GetDeviceID() const override { return m_struInfo.idDevice; }
  QString GetDeviceName() const override { return m_struInfo.strDeviceName; }
  int GetDeviceCompanyType() const override { return m_struInfo.iDeviceCompanyType; }
  void GetDeviceLoginInfo(vorlan::DeviceLoginInfo& struInfo) const override;
  vorlan::ID GetAreaID() const override { return m_struInfo.idArea; }
  bool IsOnline() const override { return m_struInfo.bOnline; }
  int GetCameraIndex() const override { return m_iCameraIndex; }
  QString GetDescription() const override { return m_struInfo.strDescription; }
  int GetRecordType() const override { return 0; }
  bool HasAudio() const override { return m_struInfo.bAudio; }
  bool HasPTZ() const override { return m_struInfo.bPTZ; }
  int GetResolution() const override { return m_struInfo.iResolution; }
  int GetBitrate() const override { return m_struInfo.iBitrate; }
  int GetFrameRate() const override { return m_struInfo.iFrameRate; }
  int GetVideoEncodeType() const override { return m_struInfo.iVideoEncodeType; }
  int GetStreamIDInfoID() const override { return m_iStreamIDInfoID.load(); }
  void SetStreamIDInfoID(int iStreamIDInfoID) override { m_iStreamIDInfoID.store(iStreamIDInfoID); }

 private:
  const CameraInfo m_struInfo;
  const int m_iCameraIndex;
  std::atomic<int> m_iStreamIDInfoID{-1};
};

}  // namespace VorlanClient
