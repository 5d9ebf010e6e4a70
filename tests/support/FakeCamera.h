/*
 * A camera for tests whose reported values come from public fields the test sets directly, with
 * every other ICamera getter returning a fixed value. The only state written through the interface
 * is the stream-ID-info ID, which SetStreamIDInfoID stores back into its field so later
 * GetStreamIDInfoID calls return it. Set login details with ReachDirectly before code calls
 * GetDeviceLoginInfo.
 */
#pragma once
// A host camera with settable values, for tests and benchmarks that build stream sources or
// fill the host's camera tree.

#include <vorlan/ICamera.h>

#include <string>

namespace testsupport {

class CFakeCamera : public vorlan::ICamera {
 public:
  vorlan::ID idCamera = 0;
  QString strName;
  int iType = 0;
  int iChannelNo = 1;
  int iStreamType = 0;
  int iProtocol = 0;
  int iStreamMediaServerID = -1;
  int iCompanyType = 0;
  // Stays default-constructed until ReachDirectly or the test fills it, and GetDeviceLoginInfo
  // copies out exactly what is here.
  vorlan::DeviceLoginInfo struDeviceLogin;
  // -1 until SetStreamIDInfoID is called, since both accessors share this field.
  int iStreamIDInfoID = -1;
  vorlan::ID idArea = 1;

  // The camera's device is reached directly at 127.0.0.1:8000 with these credentials.
  void ReachDirectly(const std::string& strUser = "camuser",
                     const std::string& strPassword = "campass") {
    struDeviceLogin.LoginAddress = "127.0.0.1";
    struDeviceLogin.LoginPort = 8000;
    struDeviceLogin.UserName = strUser;
    struDeviceLogin.UserPwd = strPassword;
  }

  vorlan::ID GetID() const override { return idCamera; }
  QString GetName() const override { return strName; }
  int GetType() const override { return iType; }
  int GetChannelNo() const override { return iChannelNo; }
  int GetStreamType() const override { return iStreamType; }
  int GetTransportProtocol() const override { return iProtocol; }
  int GetStreamMediaServerID() const override { return iStreamMediaServerID; }
  // Fixed at 1 whatever idCamera is, so every fake camera reports the same device.
  vorlan::ID GetDeviceID() const override { return 1; }
  QString GetDeviceName() const override { return QStringLiteral("Encoder"); }
  int GetDeviceCompanyType() const override { return iCompanyType; }
  void GetDeviceLoginInfo(vorlan::DeviceLoginInfo& struInfo) const override {
    struInfo = struDeviceLogin;
  }
  vorlan::ID GetAreaID() const override { return idArea; }
  // Always online.
  bool IsOnline() const override { return true; }
  int GetCameraIndex() const override { return 0; }
  QString GetDescription() const override { return QString(); }
  int GetRecordType() const override { return 0; }
  bool HasAudio() const override { return false; }
  bool HasPTZ() const override { return false; }
  int GetResolution() const override { return 0; }
  int GetBitrate() const override { return 0; }
  int GetFrameRate() const override { return 0; }
  int GetVideoEncodeType() const override { return 0; }
  int GetStreamIDInfoID() const override { return iStreamIDInfoID; }
  void SetStreamIDInfoID(int iID) override { iStreamIDInfoID = iID; }
};

}  // namespace testsupport
