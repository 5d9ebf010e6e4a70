#pragma once
// The client's own data, read from a JSON file: areas, encoding devices with their cameras,
// stream media servers and the permissions granted to the user. Loading registers the
// cameras with the controller, the camera tree and the group manager (one group per area),
// fills the stream media servers and sets the permissions; destruction takes the cameras
// back out. GUI thread only; load it before the plug-in starts.
//
// File layout (every member optional):
//   {"areas": [{"id": 1, "name": "..."}],
//    "encodingDevices": [{"id": 1, "name": "...", "companyType": 0, "loginMode": 0,
//                         "address": "127.0.0.11", "port": 8000, "userName": "admin",
//                         "passwordEnv": "VORLAN_DEMO_CAMERA_PASSWORD",
//                         "cameras": [{"id": 101, "name": "...", "areaId": 1, "channel": 1,
//                                      "type": 0, "streamType": 0, "transportProtocol": 0,
//                                      "streamMediaServerId": -1, "online": true,
//                                      "description": "..."}]}],
//    "streamMediaServers": [{"id": 1, "name": "...", "address": "127.0.0.31", "port": 554,
//                            "mode": 0}],
//    "grantedPermissions": [101, 308] or "all"}
// Device passwords are never part of the file: "passwordEnv" names the environment variable
// that holds the device's password (an unset variable is an empty password); a device
// without "userName" and "passwordEnv" has no credentials.

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "HostCamera.h"

namespace PanelModel {
class CGroupManager;
}

namespace VorlanClient {

class CHostData {
  Q_DECLARE_TR_FUNCTIONS(CHostData)

 public:
  explicit CHostData(PanelModel::CGroupManager& groupManager);
  ~CHostData();
  CHostData(const CHostData&) = delete;
  CHostData& operator=(const CHostData&) = delete;

  // Reads and registers the file; false with the reason in |strError|.
  bool Load(const QString& strFile, QString& strError);

  int GetAreaCount() const { return m_nAreas; }
  int GetCameraCount() const { return static_cast<int>(m_vecCameras.size()); }
  int GetStreamMediaServerCount() const { return m_nStreamMediaServers; }
  // Empty when every permission is granted.
  const QSet<int>& GetGrantedPermissions() const { return m_setPermissions; }

 private:
  bool ReadAreas(const QJsonObject& objRoot, QString& strError);
  bool ReadDevices(const QJsonObject& objRoot, QString& strError);
  bool ReadStreamMediaServers(const QJsonObject& objRoot, QString& strError);
  bool ReadPermissions(const QJsonObject& objRoot, QString& strError);
  void AddCamera(const CameraInfo& struInfo);

  PanelModel::CGroupManager& m_groupManager;
  std::vector<std::unique_ptr<CHostCamera>> m_vecCameras;
  int m_nAreas = 0;
  int m_nStreamMediaServers = 0;
  QSet<int> m_setPermissions;
};

}  // namespace VorlanClient
