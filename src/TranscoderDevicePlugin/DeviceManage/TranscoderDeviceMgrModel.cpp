/*
 * Keeps a table of managed transcoders in step with the device manager. It registers as an
 * observer and makes one row per existing device on construction. On destruction it unregisters
 * and then logs every device out. Add and delete go through the manager and change the rows
 * directly. The dialog record, with Unicode text and add modes, is converted into the manager's
 * login parameters, with byte strings and login modes, on the way in, and FillFromDevice converts
 * back on the way out.
 */
#include "TranscoderDeviceMgrModel.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include <string>
#include <vector>

#include "DeviceManageDefs.h"
#include "TranscoderDeviceModel.h"
#include "logical/DeviceLoginRecords.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {

using DeviceRef = CTranscoderDeviceManager::DeviceRef;
using VorlanGUIToolkit::ConvertFromUnicode;
using VorlanGUIToolkit::ConvertToUnicode;

namespace {

// Only kAddModeIPServer maps to the IP-server login mode; every other add mode, kAddModeNone
// included, maps to address login.
int32_t LoginModeOfAddMode(int32_t iAddMode) {
  return iAddMode == kAddModeIPServer ? kLoginModeIPServer : kLoginModeAddress;
}

// Both IP-server login modes count as one family here.
bool IsIPServerLoginMode(int32_t iLoginMode) {
  return iLoginMode == kLoginModeIPServer || iLoginMode == kLoginModeIPServer2;
}

// The stored mode while the record keeps its family; the family's first mode otherwise.
int32_t LoginModeOfModify(int32_t iAddMode, int32_t iStoredMode) {
  // For example, a device stored with kLoginModeIPServer2 that is modified in IP-server add mode
  // keeps kLoginModeIPServer2; switched to any other add mode, it becomes kLoginModeAddress.
  const bool bServer = iAddMode == kAddModeIPServer;
  if (bServer ? IsIPServerLoginMode(iStoredMode) : iStoredMode == kLoginModeAddress) {
    return iStoredMode;
  }
  return LoginModeOfAddMode(iAddMode);
}

// The stored bytes unless the record's text differs from what they read as.
std::string TextOfModify(const QString& strText, const std::string& strStored) {
  // Keeps the stored bytes when the text is unchanged. A field whose bytes would not convert back
  // identically therefore does not count as changed.
  return strText == ConvertToUnicode(strStored) ? strStored : ConvertFromUnicode(strText);
}

// A login mode in neither family leaves pInfo->iAddMode untouched. The serial number is not filled
// here.
void FillFromDevice(const DeviceRef& srDevice, LDEVICE_LOGIN_INFO* pInfo) {
  const TranscoderDeviceLoginInfo struLogin = srDevice->GetLoginParam();
  if (struLogin.LoginMode == kLoginModeAddress) {
    pInfo->iAddMode = kAddModeIPDomain;
  } else if (IsIPServerLoginMode(struLogin.LoginMode)) {
    pInfo->iAddMode = kAddModeIPServer;
  }
  pInfo->strName = ConvertToUnicode(srDevice->GetName());
  pInfo->strAddress = ConvertToUnicode(struLogin.LoginAddress);
  pInfo->strUserName = ConvertToUnicode(struLogin.UserName);
  pInfo->strPassword = ConvertToUnicode(struLogin.UserPwd);
  pInfo->strLoginServerID = ConvertToUnicode(struLogin.LoginServerID);
  pInfo->wPort = static_cast<uint16_t>(struLogin.LoginPort);
  pInfo->dwDeviceID = static_cast<uint32_t>(srDevice->GetID());
}

}  // namespace

CTranscoderDeviceMgrModel::CTranscoderDeviceMgrModel(QObject* pParent)
    : CAbstractTranscoderDeviceMgrModel(pParent) {
  // The four columns are name, IP, serial number and network state. Each header gets its text, a
  // tool tip and kHeaderAlignment.
  SetColumnCount(kDeviceColumnCount);
  const QString arrHeaders[kDeviceColumnCount] = {tr("Nick Name"), tr("IP"), tr("Serial No."),
                                                  tr("Net State")};
  const QString arrHeaderTips[kDeviceColumnCount] = {
      tr("The name of the device in the client."),
      tr("The address the client logs in to; for a device reached through an IP server, the "
         "address it answered from."),
      tr("The serial number the device reported."),
      tr("Whether the client is logged in to the device; the tool tip of an offline device "
         "says why.")};
  for (int i = 0; i < kDeviceColumnCount; ++i) {
    setHeaderData(i, Qt::Horizontal, arrHeaders[i], Qt::DisplayRole);
    setHeaderData(i, Qt::Horizontal, arrHeaderTips[i], Qt::ToolTipRole);
    setHeaderData(i, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
  }

  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  // The model registers as an observer before listing the devices.
  pManager->AddObserver(this);
  std::vector<DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const DeviceRef& srDevice : vecDevices) {
    AddDeviceModel(static_cast<unsigned int>(srDevice->GetID()));
  }
}

CTranscoderDeviceMgrModel::~CTranscoderDeviceMgrModel() {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  // The observer is removed synchronously before the logouts.
  pManager->RemoveObserverSync(this);
  std::vector<DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const DeviceRef& srDevice : vecDevices) {
    srDevice->Logout();
  }
}

PanelModel::CAbstractTranscoderDeviceModel* CTranscoderDeviceMgrModel::CreateDeviceModel(
    unsigned int dwDeviceID) {
  DeviceRef srDevice;
  // Gives null for an ID the manager does not know.
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID)) {
    return nullptr;
  }
  return new CTranscoderDeviceModel(srDevice, this);
}

// Creates the device, adds its row and reports its ID even if no login follows. With bNoLogin set
// it returns true; otherwise it returns the login's result, so false can also mean the device
// exists but the login failed.
bool CTranscoderDeviceMgrModel::AddDevice(const LDEVICE_LOGIN_INFO& struInfo, bool bPriority,
                                          unsigned int* pdwDeviceID) {
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginMode = LoginModeOfAddMode(struInfo.iAddMode);
  struLogin.LoginAddress = ConvertFromUnicode(struInfo.strAddress);
  struLogin.UserName = ConvertFromUnicode(struInfo.strUserName);
  struLogin.UserPwd = ConvertFromUnicode(struInfo.strPassword);
  struLogin.LoginServerID = ConvertFromUnicode(struInfo.strLoginServerID);
  struLogin.LoginPort = struInfo.wPort;

  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->CreateDevice(srDevice, ConvertFromUnicode(struInfo.strName),
                                                struLogin)) {
    return false;
  }
  // The row is there at once; the manager's record for it finds it present.
  AddDeviceModel(static_cast<unsigned int>(srDevice->GetID()));
  if (pdwDeviceID != nullptr) {
    *pdwDeviceID = static_cast<unsigned int>(srDevice->GetID());
  }
  if (struInfo.bNoLogin != 0) {
    return true;
  }
  return srDevice->Login(struInfo.bLoginFlag != 0, bPriority);
}

bool CTranscoderDeviceMgrModel::ModifyDevice(const LDEVICE_LOGIN_INFO& struInfo,
                                             const QModelIndex& miIndex) {
  const DeviceRef srDevice = DeviceOfIndex(miIndex);
  if (!srDevice) {
    return false;
  }
  // Starts from the stored parameters, works out each new value and compares them before anything
  // is written.
  TranscoderDeviceLoginInfo struLogin = srDevice->GetLoginParam();
  const int32_t iLoginMode = LoginModeOfModify(struInfo.iAddMode, struLogin.LoginMode);
  const std::string strAddress = TextOfModify(struInfo.strAddress, struLogin.LoginAddress);
  const std::string strUserName = TextOfModify(struInfo.strUserName, struLogin.UserName);
  const std::string strPassword = TextOfModify(struInfo.strPassword, struLogin.UserPwd);
  const std::string strLoginServerID =
      TextOfModify(struInfo.strLoginServerID, struLogin.LoginServerID);
  const bool bLoginChanged =
      iLoginMode != struLogin.LoginMode || strAddress != struLogin.LoginAddress ||
      strUserName != struLogin.UserName || strPassword != struLogin.UserPwd ||
      strLoginServerID != struLogin.LoginServerID || struInfo.wPort != struLogin.LoginPort;
  struLogin.LoginMode = iLoginMode;
  struLogin.LoginAddress = strAddress;
  struLogin.UserName = strUserName;
  struLogin.UserPwd = strPassword;
  struLogin.LoginServerID = strLoginServerID;
  struLogin.LoginPort = struInfo.wPort;
  // Logs out only when a login field changed, so a rename alone keeps the session.
  if (bLoginChanged) {
    srDevice->Logout();
  }
  if (!srDevice->Modify(TextOfModify(struInfo.strName, srDevice->GetName()), struLogin)) {
    return false;
  }
  // Logs in after a login change or when the device is offline. For example, renaming an online
  // device causes neither a logout nor a login.
  if (bLoginChanged || !srDevice->IsOnline()) {
    srDevice->Login(false, false);
  }
  return true;
}

bool CTranscoderDeviceMgrModel::DeleteDevice(unsigned int dwDeviceID) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  // The manager ends the login itself, after the device's stream sources were released
  // with it.
  if (!pManager->DeleteDevice(dwDeviceID)) {
    return false;
  }
  // The row goes at once; the manager's record for it finds it gone.
  RemoveDeviceModel(dwDeviceID);
  return true;
}

bool CTranscoderDeviceMgrModel::GetLoginInfo(const QModelIndex& miIndex,
                                             LDEVICE_LOGIN_INFO* pInfo) const {
  // Gives false for an index without a device or for a null pInfo.
  const DeviceRef srDevice = DeviceOfIndex(miIndex);
  if (!srDevice || pInfo == nullptr) {
    return false;
  }
  FillFromDevice(srDevice, pInfo);
  return true;
}

// An unknown ID or a null pInfo leaves *pInfo as it was.
void CTranscoderDeviceMgrModel::GetLoginInfoByID(unsigned int dwDeviceID,
                                                 LDEVICE_LOGIN_INFO* pInfo) const {
  DeviceRef srDevice;
  if (pInfo != nullptr && GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID)) {
    FillFromDevice(srDevice, pInfo);
  }
}

// Fills only the serial number, address and port of each managed device, which is what
// RefreshBeAdded passes on to the online model.
QList<LDEVICE_LOGIN_INFO> CTranscoderDeviceMgrModel::GetAllLoginInfo() const {
  std::vector<DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  QList<LDEVICE_LOGIN_INFO> listInfo;
  for (const DeviceRef& srDevice : vecDevices) {
    const TranscoderDeviceLoginInfo struLogin = srDevice->GetLoginParam();
    LDEVICE_LOGIN_INFO struInfo;
    struInfo.strSerial = ConvertToUnicode(srDevice->GetSerialNo());
    struInfo.strAddress = ConvertToUnicode(struLogin.LoginAddress);
    struInfo.wPort = static_cast<uint16_t>(struLogin.LoginPort);
    listInfo.append(struInfo);
  }
  return listInfo;
}

// Gives an empty reference when the index has no device model or when the manager no longer knows
// that ID.
DeviceRef CTranscoderDeviceMgrModel::DeviceOfIndex(const QModelIndex& miIndex) const {
  DeviceRef srDevice;
  const PanelModel::CAbstractTranscoderDeviceModel* pModel = GetDeviceModelOfIndex(miIndex);
  if (pModel != nullptr) {
    GetDeviceManagerInstance()->GetDevice(srDevice, pModel->GetID());
  }
  return srDevice;
}

}  // namespace TranscoderDevicePlugin
