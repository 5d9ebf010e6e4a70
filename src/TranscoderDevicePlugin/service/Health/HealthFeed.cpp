/*
 * Keeps the health model in step with the devices. The feed observes the manager and each device,
 * and their records arrive on the notify loop. There they are filtered and re-emitted as queued
 * signals, and the GUI-thread slots read the device again from the manager before updating the
 * model. A record is therefore only a hint, and the device's present state decides. m_mapObserved,
 * guarded by m_mutex, is the one state both threads touch: it ensures each device is observed once
 * and yields the device to unobserve when it is deleted.
 */
#include "HealthFeed.h"

#include <vector>

#include "HealthModel.h"
#include "logical/DeviceLoginRecords.h"
#include "logical/GlobalTimer.h"
#include "logical/ReconnectScheduler.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/ServiceContext.h"

namespace TranscoderDevicePlugin {

namespace {

CHealthModel::Identity IdentityOf(const CTranscoderDevice& device) {
  const TranscoderDeviceLoginInfo struLogin = device.GetLoginParam();
  CHealthModel::Identity identity;
  identity.strName = QString::fromStdString(device.GetName());
  identity.strAddress = QString::fromStdString(struLogin.LoginAddress);
  identity.iPort = static_cast<int>(struLogin.LoginPort);
  identity.strSerial = QString::fromStdString(device.GetSerialNo());
  return identity;
}

// The serial number of another unit that answered at the device's address at its last login;
// empty when the device itself did.
QString AnsweringSerialOf(const CTranscoderDevice& device) {
  return device.IsReplaced() ? QString::fromStdString(device.GetReportedSerialNo()) : QString();
}

}  // namespace

CHealthFeed::CHealthFeed(CHealthModel* pModel, QObject* pParent)
    : QObject(pParent), m_pModel(pModel) {
  // Emitted on the notify loop, delivered on this object's thread.
  connect(this, &CHealthFeed::SignalManagerRecord, this, &CHealthFeed::OnManagerRecord,
          Qt::QueuedConnection);
  connect(this, &CHealthFeed::SignalDeviceRecord, this, &CHealthFeed::OnDeviceRecord,
          Qt::QueuedConnection);
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  // The feed is added as an observer before the device list is read, so a device added in between
  // is met either in the list or in its added record. Observe ignores the second sighting.
  pManager->AddObserver(this);
  std::vector<DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const DeviceRef& srDevice : vecDevices) {
    Observe(srDevice);
    AddToModel(srDevice);
  }
}

CHealthFeed::~CHealthFeed() {
  // The manager is unobserved first, so no added record can start a new Observe while the map is
  // being emptied.
  GetDeviceManagerInstance()->RemoveObserverSync(this);
  std::map<quint32, DeviceRef> mapObserved;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The map is swapped out under the lock and unobserved after the lock is released, so no
    // removal call runs while m_mutex is held.
    mapObserved.swap(m_mapObserved);
  }
  for (const auto& entry : mapObserved) {
    entry.second->RemoveObserverSync(this);
  }
}

void CHealthFeed::WatchReconnects(CReconnectScheduler* pScheduler) {
  // m_pReconnect is a QPointer, so it reads null once the scheduler is destroyed, and
  // OnDeviceRecord checks for that.
  m_pReconnect = pScheduler;
  if (pScheduler != nullptr) {
    connect(pScheduler, &CReconnectScheduler::SignalNextTry, m_pModel, &CHealthModel::SetNextTry);
  }
}

void CHealthFeed::WatchCycles(CGlobalTimer* pTimer) {
  if (pTimer != nullptr) {
    connect(pTimer, &CGlobalTimer::SignalCycle, m_pModel, &CHealthModel::SetNextCycle);
  }
}

void CHealthFeed::Observe(const DeviceRef& srDevice) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // emplace fails for an ID that is already present, and the early return keeps a device from
    // gaining this observer twice. AddObserver runs outside the lock.
    if (!m_mapObserved.emplace(static_cast<quint32>(srDevice->GetID()), srDevice).second) {
      return;
    }
  }
  srDevice->AddObserver(this);
}

// Returns the removed device so the caller can unobserve it outside the lock, or null when the ID
// was not observed.
CHealthFeed::DeviceRef CHealthFeed::StopObserving(quint32 dwDeviceID) {
  DeviceRef srDevice;
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_mapObserved.find(dwDeviceID);
  if (it != m_mapObserved.end()) {
    srDevice = it->second;
    m_mapObserved.erase(it);
  }
  return srDevice;
}

void CHealthFeed::UpdateTranscoderDeviceMgrState(
    const vorlan::IAbstractTranscoderDeviceManagerObserver::Param& struParam) {
  if (struParam.Type == CTranscoderDeviceManager::kRecordDeviceAdded) {
    DeviceRef srDevice;
    if (GetDeviceManagerInstance()->GetDevice(srDevice, struParam.DeviceID)) {
      // Here, not on the GUI thread: the device's first records must not pass unseen.
      Observe(srDevice);
    }
  } else if (struParam.Type == CTranscoderDeviceManager::kRecordDeviceDeleted) {
    const DeviceRef srDevice = StopObserving(static_cast<quint32>(struParam.DeviceID));
    if (srDevice) {
      srDevice->RemoveObserver(this);
    }
  }
  // Every manager record type is passed on, not only added and deleted.
  emit SignalManagerRecord(struParam.Type, static_cast<quint32>(struParam.DeviceID));
}

void CHealthFeed::UpdateTranscoderDeviceState(
    const vorlan::IAbstractTranscoderDeviceObserver::Param& struParam) {
  switch (struParam.Type) {
    case CTranscoderDevice::kRecordLoggedIn:
    case CTranscoderDevice::kRecordLoginFailed:
    case CTranscoderDevice::kRecordLoggedOut:
    case CTranscoderDevice::kRecordModified:
    case CTranscoderDevice::kRecordStreamIDRemoved:
    case CTranscoderDevice::kRecordArmed:
    case CTranscoderDevice::kRecordArmingFailed:
      emit SignalDeviceRecord(static_cast<quint32>(struParam.DeviceID), struParam.Type,
                              struParam.ErrorModule, struParam.ErrorCode);
      break;
    // Other record types are dropped here and never reach the GUI thread.
    default:
      break;
  }
}

void CHealthFeed::OnManagerRecord(qint32 iType, quint32 dwDeviceID) {
  if (iType == CTranscoderDeviceManager::kRecordDeviceDeleted) {
    m_pModel->RemoveDevice(dwDeviceID);
    return;
  }
  // Any record other than deleted re-reads the device, and a device already gone from the manager
  // adds nothing.
  DeviceRef srDevice;
  if (GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID)) {
    AddToModel(srDevice);
  }
}

void CHealthFeed::AddToModel(const DeviceRef& srDevice) {
  m_pModel->AddDevice(srDevice->GetID(), IdentityOf(*srDevice), srDevice->IsOnline(),
                      srDevice->GetWorkMode());
  UpdateLiveValues(srDevice);
}

void CHealthFeed::UpdateLiveValues(const DeviceRef& srDevice) {
  const vorlan::ID id = srDevice->GetID();
  m_pModel->SetIdentity(id, IdentityOf(*srDevice));
  m_pModel->SetStreamIDCount(id, static_cast<qint64>(srDevice->GetStreamIDCount()));
  m_pModel->SetArmed(id, srDevice->IsArmed());
  // The answering serial is set only while the device is online, so an offline device keeps
  // whatever value the model held.
  if (srDevice->IsOnline()) {
    // Also after Modify accepted the other unit as the device (a record of its own).
    m_pModel->SetAnsweringSerial(id, AnsweringSerialOf(*srDevice));
  }
}

void CHealthFeed::OnDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32 iModule, qint32 iCode) {
  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID) ||
      m_pModel->Find(dwDeviceID) == nullptr) {
    return;  // deleted meanwhile, or added by the manager's record still on its way
  }
  switch (iType) {
    case CTranscoderDevice::kRecordLoggedIn:
      // The record may be older than the device's state: a login that a logout followed.
      if (srDevice->IsOnline()) {
        m_pModel->OnLoggedIn(dwDeviceID, srDevice->GetWorkMode(), AnsweringSerialOf(*srDevice));
      }
      break;
    case CTranscoderDevice::kRecordLoginFailed:
      if (!srDevice->IsOnline()) {
        m_pModel->OnLoginFailed(dwDeviceID, iModule, iCode,
                                GetServiceContext()->GetErrorText(iModule, iCode));
      }
      break;
    case CTranscoderDevice::kRecordLoggedOut:
      if (!srDevice->IsOnline()) {
        // The back-off watches exactly the devices whose connection ended.
        m_pModel->OnLoggedOut(dwDeviceID,
                              m_pReconnect != nullptr && m_pReconnect->IsWatching(dwDeviceID));
      }
      break;
    default:
      break;
  }
  // This runs for every record that got this far, including armed, arming failed, modified and
  // stream ID removed, which have no case of their own.
  UpdateLiveValues(srDevice);
}

void CHealthFeed::Refresh() {
  std::vector<DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  for (const DeviceRef& srDevice : vecDevices) {
    // Devices that the model does not hold yet are left to their added record.
    if (m_pModel->Find(srDevice->GetID()) != nullptr) {
      UpdateLiveValues(srDevice);
    }
  }
}

}  // namespace TranscoderDevicePlugin
