/*
 * Reads the client's JSON data file and registers what it describes with the shared controller,
 * the encode group tree and the group manager. Load parses the file and then runs four readers in
 * a fixed order: areas, stream media servers, encoding devices, permissions. The && chain stops at
 * the first reader that fails, and anything already registered stays registered. The cameras are
 * owned here as CHostCamera objects in m_vecCameras, and their raw pointers are handed to the
 * controller, the tree and the group manager. The destructor takes each camera back out by ID
 * while those objects are still alive.
 */
#include "HostData.h"

#include <PanelModel/GroupManager.h>
#include <PanelModel/PublicClientController.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace VorlanClient {

namespace {

// Shorthand for the controller instance that every reader and the destructor register with.
PanelModel::CPublicClientController* Controller() {
  return PanelModel::CPublicClientController::Instance();
}

vorlan::ID ReadID(const QJsonObject& obj, const char* pszKey) {
  // JSON numbers are doubles, so "id": 101 reads as 101.0 and is cast back. A missing or
  // non-numeric key gives 0, which every reader rejects as an absent ID.
  return static_cast<vorlan::ID>(obj.value(QLatin1String(pszKey)).toDouble(0));
}

std::string ReadText(const QJsonObject& obj, const char* pszKey) {
  // A missing or non-string key gives an empty string.
  return obj.value(QLatin1String(pszKey)).toString().toStdString();
}

// The password from the environment variable the entry names, so that no password is ever
// written into a data file.
std::string ReadPassword(const QJsonObject& obj) {
  const QString strVariable = obj.value(QLatin1String("passwordEnv")).toString();
  // An entry without "passwordEnv" gets an empty password without the environment being read.
  if (strVariable.isEmpty()) {
    return std::string();
  }
  // An unset variable gives an empty byte array, so it becomes an empty password. The variable
  // name is passed in the local 8-bit encoding.
  return qgetenv(strVariable.toLocal8Bit().constData()).toStdString();
}

}  // namespace

CHostData::CHostData(PanelModel::CGroupManager& groupManager) : m_groupManager(groupManager) {}

// Each camera is removed from the controller, the group manager and the tree while m_vecCameras
// still holds it, because the member objects are destroyed only after this body runs.
CHostData::~CHostData() {
  PanelModel::CLogicModel* pTree = Controller()->GetEncodeGroupMgrModel();
  for (const auto& pCamera : m_vecCameras) {
    Controller()->UnregisterCamera(pCamera->GetID());
    m_groupManager.RemoveCamera(pCamera->GetID());
    pTree->RemoveCamera(pCamera->GetID());
  }
  // Clears the tree as a whole, including the areas that ReadAreas added.
  pTree->ClearAll();
  Controller()->GetStreamMediaServerMgrModel()->Clear();
}

bool CHostData::Load(const QString& strFile, QString& strError) {
  QFile file(strFile);
  if (!file.open(QIODevice::ReadOnly)) {
    strError = tr("cannot read %1: %2").arg(strFile, file.errorString());
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
  // A parse error gives a null document. A valid top-level array also fails here, because only an
  // object is accepted.
  if (!doc.isObject()) {
    strError = tr("%1 is not a JSON object: %2").arg(strFile, parseError.errorString());
    return false;
  }
  const QJsonObject objRoot = doc.object();
  // Areas come first so that AddCamera normally finds the group of a camera's area already named.
  return ReadAreas(objRoot, strError) && ReadStreamMediaServers(objRoot, strError) &&
         ReadDevices(objRoot, strError) && ReadPermissions(objRoot, strError);
}

bool CHostData::ReadAreas(const QJsonObject& objRoot, QString& strError) {
  for (const QJsonValue& value : objRoot.value(QLatin1String("areas")).toArray()) {
    const QJsonObject objArea = value.toObject();
    const vorlan::ID idArea = ReadID(objArea, "id");
    // An entry that is not an object reads as an empty object, so it has no ID and fails here.
    if (idArea == 0) {
      strError = tr("an area needs an \"id\" above 0");
      return false;
    }
    const QString strName = objArea.value(QLatin1String("name")).toString();
    Controller()->GetEncodeGroupMgrModel()->AddArea(idArea, strName);
    // The group is keyed by the area ID, so a camera's "areaId" finds it later.
    m_groupManager.AddGroup(idArea, strName, idArea);
    ++m_nAreas;
  }
  return true;
}

bool CHostData::ReadDevices(const QJsonObject& objRoot, QString& strError) {
  for (const QJsonValue& valueDevice : objRoot.value(QLatin1String("encodingDevices")).toArray()) {
    const QJsonObject objDevice = valueDevice.toObject();
    CameraInfo struDevice;
    struDevice.idDevice = ReadID(objDevice, "id");
    struDevice.strDeviceName = objDevice.value(QLatin1String("name")).toString();
    struDevice.iDeviceCompanyType = objDevice.value(QLatin1String("companyType")).toInt(0);
    struDevice.struDeviceLogin.LoginMode = objDevice.value(QLatin1String("loginMode")).toInt(0);
    struDevice.struDeviceLogin.LoginAddress = ReadText(objDevice, "address");
    struDevice.struDeviceLogin.LoginPort =
        static_cast<uint32_t>(objDevice.value(QLatin1String("port")).toInt(8000));
    struDevice.struDeviceLogin.UserName = ReadText(objDevice, "userName");
    struDevice.struDeviceLogin.UserPwd = ReadPassword(objDevice);
    struDevice.struDeviceLogin.LoginServerID = ReadText(objDevice, "loginServerId");
    // The ID is checked after the fields are read, and a device with no cameras still needs one.
    if (struDevice.idDevice == 0) {
      strError = tr("an encoding device needs an \"id\" above 0");
      return false;
    }
    for (const QJsonValue& valueCamera : objDevice.value(QLatin1String("cameras")).toArray()) {
      const QJsonObject objCamera = valueCamera.toObject();
      // Each camera starts from a copy of its device's login and company fields and then adds its
      // own.
      CameraInfo struCamera = struDevice;
      struCamera.idCamera = ReadID(objCamera, "id");
      struCamera.strName = objCamera.value(QLatin1String("name")).toString();
      struCamera.idArea = ReadID(objCamera, "areaId");
      // The defaults are channel 1, stream media server -1, online true, and audio and PTZ off.
      struCamera.iChannelNo = objCamera.value(QLatin1String("channel")).toInt(1);
      struCamera.iType = objCamera.value(QLatin1String("type")).toInt(0);
      struCamera.iStreamType = objCamera.value(QLatin1String("streamType")).toInt(0);
      struCamera.iTransportProtocol = objCamera.value(QLatin1String("transportProtocol")).toInt(0);
      struCamera.iStreamMediaServerID =
          objCamera.value(QLatin1String("streamMediaServerId")).toInt(-1);
      struCamera.bOnline = objCamera.value(QLatin1String("online")).toBool(true);
      struCamera.strDescription = objCamera.value(QLatin1String("description")).toString();
      struCamera.bAudio = objCamera.value(QLatin1String("audio")).toBool(false);
      struCamera.bPTZ = objCamera.value(QLatin1String("ptz")).toBool(false);
      if (struCamera.idCamera == 0 || struCamera.idArea == 0) {
        strError =
            tr("camera \"%1\" needs an \"id\" and an \"areaId\" above 0").arg(struCamera.strName);
        return false;
      }
      // The check goes through the controller, which AddCamera registers with, so a repeated
      // camera ID fails even across devices. The first camera with that ID stays registered.
      if (Controller()->GetICameraByID(struCamera.idCamera) != nullptr) {
        strError = tr("camera ID %1 is used twice").arg(struCamera.idCamera);
        return false;
      }
      AddCamera(struCamera);
    }
  }
  return true;
}

void CHostData::AddCamera(const CameraInfo& struInfo) {
  // The index is the camera's position in load order, so the third camera gets 2.
  const int iIndex = static_cast<int>(m_vecCameras.size());
  m_vecCameras.push_back(std::make_unique<CHostCamera>(struInfo, iIndex));
  // The pointer stays valid when the vector grows, because each camera lives in its own unique_ptr
  // allocation.
  CHostCamera* pCamera = m_vecCameras.back().get();
  Controller()->RegisterCamera(pCamera);
  Controller()->GetEncodeGroupMgrModel()->AddCamera(pCamera);
  m_groupManager.AddCamera(pCamera);
  // The group fetched here is handed back through ReleaseGroup once the camera has been added to
  // it.
  vorlan::IGroup* pGroup = m_groupManager.GetGroupByID(struInfo.idArea);
  if (pGroup == nullptr) {
    // An area the file did not list: its group is made with an empty name.
    m_groupManager.AddGroup(struInfo.idArea, QString(), struInfo.idArea);
    pGroup = m_groupManager.GetGroupByID(struInfo.idArea);
  }
  // Groups from this manager are taken to be PanelModel::CGroup.
  static_cast<PanelModel::CGroup*>(pGroup)->AddCamera(struInfo.idCamera);
  m_groupManager.ReleaseGroup(pGroup);
}

bool CHostData::ReadStreamMediaServers(const QJsonObject& objRoot, QString& strError) {
  for (const QJsonValue& value : objRoot.value(QLatin1String("streamMediaServers")).toArray()) {
    const QJsonObject objServer = value.toObject();
    const vorlan::ID idServer = ReadID(objServer, "id");
    if (idServer == 0) {
      strError = tr("a stream media server needs an \"id\" above 0");
      return false;
    }
    // The port defaults to 554 and the mode to 0. The name and address are empty when missing.
    Controller()->GetStreamMediaServerMgrModel()->AddStreamMediaServer(
        PanelModel::CStreamMediaServer(
            idServer, ReadText(objServer, "name"), ReadText(objServer, "address"),
            static_cast<unsigned>(objServer.value(QLatin1String("port")).toInt(554)),
            objServer.value(QLatin1String("mode")).toInt(0)));
    ++m_nStreamMediaServers;
  }
  return true;
}

bool CHostData::ReadPermissions(const QJsonObject& objRoot, QString& strError) {
  const QJsonValue value = objRoot.value(QLatin1String("grantedPermissions"));
  // toString gives an empty string for an array, so a list falls through to the checks below. A
  // missing key or "all" leaves m_setPermissions empty.
  if (value.isUndefined() || value.toString() == QLatin1String("all")) {
    Controller()->GrantAllPermissions();
    return true;
  }
  if (!value.isArray()) {
    strError = tr("\"grantedPermissions\" must be a list of numbers or \"all\"");
    return false;
  }
  for (const QJsonValue& valuePermission : value.toArray()) {
    // A non-number entry reads as 0, and duplicates collapse in the set: [101, 308, 101] becomes
    // {101, 308}.
    m_setPermissions.insert(valuePermission.toInt());
  }
  Controller()->SetGrantedPermissions(m_setPermissions);
  return true;
}

}  // namespace VorlanClient
