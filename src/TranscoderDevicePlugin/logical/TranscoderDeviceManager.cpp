/*
 * Owns the process's transcoder devices in a map keyed by ID, behind a reader/writer lock, and
 * keeps that map in step with the SQLite rows. Load() builds every device from its device, event
 * and stream-ID rows into a local map and swaps it in only if no storage error was seen.
 * Shutdown() swaps the map out and ends every login together. CreateDevice() and DeleteDevice()
 * change the rows first and only then touch the map and post an added or deleted record to
 * observers. Lookups copy reference-counted pointers out under the shared lock, so callers keep a
 * device after the lock is released.
 */
#include "TranscoderDeviceManager.h"

#include <Corelib/Error.h>
#include <Sqlite3DO/SQLite3Connection.h>
#include <vorlan/IGroup.h>
#include <vorlan/IGroupManager.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "AlarmInput.h"
#include "BuildThread.h"
#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/DependentRows.h"
#include "DatabaseSession/DeviceEventSession.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/SessionLog.h"
#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/StorageErrors.h"
#include "DefaultEvents.h"
#include "DestroyEntityTask.h"
#include "DeviceRow.h"
#include "DeviceSettingsCheck.h"
#include "DomainContext.h"
#include "HostGroups.h"
#include "LazyInstance.h"
#include "PendingLogouts.h"
#include "PluginErrors.h"
#include "StoredEventSetting.h"
#include "StreamIDRowMerge.h"
#include "TranscoderDevice.h"
#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {
namespace {

// Copies only the login fields out of the stored row; the name, serial number and ID are passed to
// the device separately.
TranscoderDeviceLoginInfo LoginInfoOf(const TranscoderDeviceInfo& struRow) {
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginMode = struRow.LoginMode;
  struLogin.LoginAddress = struRow.LoginAddress;
  struLogin.LoginPort = struRow.LoginPort;
  struLogin.UserName = struRow.UserName;
  struLogin.UserPwd = struRow.UserPwd;
  struLogin.LoginServerID = struRow.LoginServerID;
  return struLogin;
}

// Keyed by event type, so if two rows share a type, the one read last wins.
std::map<int32_t, StoredEventSetting> LoadDeviceEvents(int32_t iDeviceID) {
  std::vector<DeviceEventInfo> vecRows;
  DeviceEventSession::Query(vecRows, iDeviceID);
  std::map<int32_t, StoredEventSetting> mapEvents;
  for (const DeviceEventInfo& struRow : vecRows) {
    mapEvents[struRow.EventType] = MakeStoredEventSetting(struRow);
  }
  return mapEvents;
}

// The stream IDs, thousands per device, are most of a load: this thread and a second one
// each take the next device and make its entities straight from its rows, each reading on a
// connection of its own. Both are done before any device is shared. A failure on the second
// thread counts in this thread's watches.
void LoadStreamIDsOnTwoThreads(const std::vector<CTranscoderDeviceManager::DeviceRef>& vecDevices) {
  // nNext++ is an atomic fetch-and-add, so each index goes to exactly one thread. With three
  // devices, one thread may take 0 and 2 while the other takes 1.
  std::atomic<size_t> nNext{0};
  std::atomic<bool> bFailed{false};
  const auto fnTakeEach = [&](Sqlite3DO::CSQLite3Connection* pConnection) {
    // bFailed is checked before each new device, so both threads stop taking work soon after
    // either one fails.
    for (size_t i = nNext++; i < vecDevices.size() && !bFailed.load(); i = nNext++) {
      if (!vecDevices[i]->LoadStoredStreamIDs(pConnection)) {
        bFailed.store(true);
      }
    }
  };
  std::string strSecondError;
  {
    details::CBuildThread second;
    second.Post([&] {
      // Storage errors raised on the second thread are caught by this watch; its first error is
      // copied out to be forwarded once the thread is done.
      CStorageErrorWatch secondWatch;
      // Without a second connection this thread leaves every device to the first.
      const std::unique_ptr<Sqlite3DO::CSQLite3Connection> upReader = OpenReadConnection();
      if (upReader) {
        fnTakeEach(upReader.get());
      }
      strSecondError = secondWatch.FirstError();
    });
    // This thread passes nullptr instead of a connection of its own and keeps taking devices until
    // none are left.
    fnTakeEach(nullptr);
    // Finish() must come before strSecondError is read and before the devices leave this function,
    // since the second thread writes both.
    second.Finish();
  }
  // Forwarded here, after the join, so the caller's watch in Load() sees a failure that happened
  // on the second thread.
  if (!strSecondError.empty()) {
    ForwardStorageError(strSecondError);
  }
}

bool IsIPServerMode(int32_t iLoginMode) {
  return iLoginMode == kLoginModeIPServer || iLoginMode == kLoginModeIPServer2;
}

// Different modes never match. Address mode compares address and port; the two IP-server modes
// also compare the server ID; any other mode never counts as a duplicate.
bool IsDuplicate(const TranscoderDeviceLoginInfo& a, const TranscoderDeviceLoginInfo& b) {
  if (a.LoginMode != b.LoginMode) {
    return false;
  }
  switch (a.LoginMode) {
    case kLoginModeAddress:
      return a.LoginAddress == b.LoginAddress && a.LoginPort == b.LoginPort;
    case kLoginModeIPServer:
    case kLoginModeIPServer2:
      return a.LoginAddress == b.LoginAddress && a.LoginPort == b.LoginPort &&
             a.LoginServerID == b.LoginServerID;
    default:
      return false;
  }
}

}  // namespace

CTranscoderDeviceManager* GetDeviceManagerInstance() {
  // Created on first call, and every call returns the same manager.
  return details::CLazyInstance<CTranscoderDeviceManager>::Instance();
}

CTranscoderDeviceManager::CTranscoderDeviceManager() = default;

// Taking the lock lets a lookup already under way finish before the map is cleared.
CTranscoderDeviceManager::~CTranscoderDeviceManager() {
  std::unique_lock<std::shared_mutex> lock(m_devicesLock);
  m_mapDevices.clear();
}

bool CTranscoderDeviceManager::Load() {
  // A second Load() after a success does nothing; after a failure m_bLoaded stays false, so the
  // load can be tried again.
  if (m_bLoaded) {
    return true;
  }
  m_strLoadError.clear();
  // Before any row is read: a device's stream ID is held by one row. A file that cannot be
  // changed still loads (it takes no new row either).
  if (MergeDuplicateStreamIDRows() < 0) {
    SESSION_LOG_ERROR("the stream-ID rows could not be checked for duplicates");
  }
  // Whatever fails to read below fails the load: a device with half its rows would drop the
  // rest at its next login or save.
  CStorageErrorWatch watch;
  std::vector<TranscoderDeviceInfo> vecRows;
  TranscoderDeviceSession::Query(vecRows);
  std::map<vorlan::ID, DeviceRef> mapLoaded;
  std::vector<DeviceRef> vecLoaded;
  // Stops at the first error the watch has seen, so no further devices are built from a failing
  // database.
  for (size_t i = 0; i < vecRows.size() && !watch.Failed(); ++i) {
    const TranscoderDeviceInfo& struRow = vecRows[i];
    const auto id = static_cast<vorlan::ID>(struRow.ID);
    const DeviceRef srDevice(new CTranscoderDevice(id, struRow.Name, LoginInfoOf(struRow),
                                                   struRow.SN, LoadDeviceEvents(struRow.ID),
                                                   /*bStreamIDsLater=*/true));
    mapLoaded[id] = srDevice;
    vecLoaded.push_back(srDevice);
  }
  if (!watch.Failed()) {
    LoadStreamIDsOnTwoThreads(vecLoaded);
  }
  // Only the list is dropped; mapLoaded still holds every device until it is either swapped in or
  // discarded.
  vecLoaded.clear();
  if (watch.Failed()) {
    m_strLoadError = watch.FirstError();
    // On failure, each half-loaded device is removed from every group's observers before
    // mapLoaded's references are dropped at return; m_mapDevices keeps what it held before.
    ForEachGroup([&](vorlan::IGroup* pGroup) {
      for (const auto& entry : mapLoaded) {
        pGroup->RemoveObserver(entry.second.get());
      }
    });
    return false;
  }
  // Rows left behind by an older version's delete would be inherited by the next device
  // given the same ID.
  const int nOrphans = DeleteOrphanRows();
  if (nOrphans > 0) {
    SESSION_LOG_ERROR("removed %d rows that belonged to no device", nOrphans);
  }
  {
    // The swap publishes the whole set at once, so a concurrent lookup sees either no loaded
    // device or all of them.
    std::unique_lock<std::shared_mutex> lock(m_devicesLock);
    m_mapDevices.swap(mapLoaded);
  }
  m_bLoaded = true;
  return true;
}

void CTranscoderDeviceManager::Shutdown() {
  if (!m_bLoaded) {
    // Even with nothing loaded, this runs with an empty list so that the logouts the work thread
    // left still end.
    details::RunPendingLogouts({});
    return;
  }
  std::map<vorlan::ID, DeviceRef> mapDevices;
  {
    std::unique_lock<std::shared_mutex> lock(m_devicesLock);
    // Swapped out under the lock so other threads immediately find no device, while the slower
    // logouts below run without holding the lock.
    mapDevices.swap(m_mapDevices);
  }
  ForEachGroup([&](vorlan::IGroup* pGroup) {
    for (const auto& entry : mapDevices) {
      pGroup->RemoveObserver(entry.second.get());
    }
  });
  // Every login and alarm channel ends here, with the logouts the stopped work thread left.
  std::vector<details::PendingLogout> vecLogouts;
  for (const auto& entry : mapDevices) {
    // TakeLogin() moves each device's login out so that all of them are ended in one call.
    vecLogouts.push_back({entry.second->TakeLogin(), {}});
  }
  details::RunPendingLogouts(std::move(vecLogouts));
  // The manager's references are dropped only after every logout has run.
  mapDevices.clear();
  m_bLoaded = false;
}

size_t CTranscoderDeviceManager::GetDeviceCount() const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  return m_mapDevices.size();
}

CTranscoderDeviceManager::DeviceRef CTranscoderDeviceManager::CreateDevice(
    DeviceRef& srOut, const std::string& strName, const TranscoderDeviceLoginInfo& struLoginParam) {
  // Cleared first, so every early return below hands back null along with the plugin error it set.
  srOut = DeviceRef();
  if (const uint32_t dwError = CheckDeviceSettings(strName, struLoginParam)) {
    SetPluginError(dwError);
    return srOut;
  }
  if (GetDeviceCount() >= kMaxDeviceCount) {
    SetPluginError(kErrorDeviceLimit);
    return srOut;
  }
  if (ExistsLoginParam(struLoginParam, -1)) {
    SetPluginError(kErrorDuplicateLoginSettings);
    return srOut;
  }

  CSessionTransaction transaction;
  // The new ID is one above the largest stored one: with a largest ID of 5, the device gets 6. A
  // non-positive ID is never inserted, and the create then fails.
  const int32_t iDeviceID = TranscoderDeviceSession::GetMaxID() + 1;
  const TranscoderDeviceInfo struRow =
      MakeDeviceRow(iDeviceID, strName, struLoginParam, std::string());
  bool bStored = iDeviceID > 0 && TranscoderDeviceSession::Insert(struRow);

  std::vector<DeviceEventInfo> vecEvents;
  std::map<int32_t, StoredEventSetting> mapEvents;
  // Event IDs continue from the largest stored event ID: with a largest ID of 40 and three default
  // types, the rows get 41, 42 and 43. Each default event triggers both the alarm sound and an
  // email.
  int32_t iEventID = DeviceEventSession::GetMaxID();
  for (int32_t iEventType : kDefaultDeviceEventTypes) {
    DeviceEventInfo struEvent;
    struEvent.ID = ++iEventID;
    struEvent.DeviceID = iDeviceID;
    struEvent.EventType = iEventType;
    struEvent.TriggerAlarmSound = true;
    struEvent.TriggerSendEmail = true;
    struEvent.AlarmSoundID = kDefaultDeviceEventSoundID;
    vecEvents.push_back(struEvent);
    mapEvents[iEventType] = MakeStoredEventSetting(struEvent);
  }
  // Short-circuits: if the device row failed, the event rows are not inserted and Commit() is not
  // tried.
  bStored = bStored && DeviceEventSession::Insert(vecEvents) && transaction.Commit();
  if (!bStored) {
    // A device whose row could not be written would vanish at the next start: nothing is
    // kept (the transaction rolls back), and the caller learns it failed.
    SetPluginError(kErrorNotStored);
    return srOut;
  }

  // The entity takes the name from struRow as MakeDeviceRow produced it, not strName as passed in,
  // so entity and row agree.
  DeviceRef srDevice(new CTranscoderDevice(static_cast<vorlan::ID>(iDeviceID), struRow.Name,
                                           struLoginParam, mapEvents));
  {
    std::unique_lock<std::shared_mutex> lock(m_devicesLock);
    // The device joins the map only after the commit, so a lookup never finds a device that has no
    // stored row.
    m_mapDevices[srDevice->GetID()] = srDevice;
  }
  vorlan::IAbstractTranscoderDeviceManagerObserver::Param struParam;
  struParam.Type = kRecordDeviceAdded;
  struParam.DeviceID = srDevice->GetID();
  // Posted after the lock is released; observers get the record on the notify loop.
  PostNotify(struParam);
  srOut = srDevice;
  return srOut;
}

bool CTranscoderDeviceManager::DeleteDevice(vorlan::ID idDevice) {
  DeviceRef srKnown;
  // Checking first keeps an unknown ID from touching storage.
  if (!GetDevice(srKnown, idDevice)) {
    return false;
  }
  // The rows go before the entity; on failure the map is untouched, so the device stays fully
  // usable.
  if (!DeleteDeviceWithDependentRows(static_cast<int>(idDevice))) {
    SetPluginError(kErrorStorageFailed);
    return false;
  }
  {
    std::unique_lock<std::shared_mutex> lock(m_devicesLock);
    const auto it = m_mapDevices.find(idDevice);
    if (it == m_mapDevices.end()) {
      return false;
    }
    DeviceRef srDevice = it->second;
    // Under the exclusive lock, the device is removed from every group's observers and releases
    // its resources; its destruction is then posted as a task that holds its own reference, so the
    // object outlives the erase.
    ForEachGroup([&](vorlan::IGroup* pGroup) { pGroup->RemoveObserver(srDevice.get()); });
    srDevice->ReleaseAll();
    PostDestroyEntity(Corelib::CScopedRefptr<CEntity>(srDevice.get()));
    m_mapDevices.erase(it);
  }
  vorlan::IAbstractTranscoderDeviceManagerObserver::Param struParam;
  struParam.Type = kRecordDeviceDeleted;
  struParam.DeviceID = idDevice;
  // Sent after the lock is released, carrying the ID passed in, since the entity may already be
  // gone.
  PostNotify(struParam);
  return true;
}

bool CTranscoderDeviceManager::ExistsLoginParam(const TranscoderDeviceLoginInfo& struLoginParam,
                                                int64_t iExcludeID) const {
  {
    std::shared_lock<std::shared_mutex> lock(m_devicesLock);
    for (const auto& entry : m_mapDevices) {
      // Compared as int64_t, so CreateDevice's -1 skips only a device whose ID converts to -1.
      if (static_cast<int64_t>(entry.first) == iExcludeID) {
        continue;
      }
      if (IsDuplicate(entry.second->GetLoginParam(), struLoginParam)) {
        return true;
      }
    }
  }
  // The server field names a device by its serial number (or its name, which is no stored
  // device's serial number); two server fields alone are compared above only, as different
  // servers may know different devices by one name.
  return IsIPServerMode(struLoginParam.LoginMode) &&
         ExistsSerialNo(struLoginParam.LoginServerID, false, iExcludeID);
}

bool CTranscoderDeviceManager::ExistsSerialNo(const std::string& strSerialNo, bool bWithServerIDs,
                                              int64_t iExcludeID) const {
  // An empty number returns false, so devices whose serial number is not yet stored never count as
  // clashing.
  if (strSerialNo.empty()) {
    return false;
  }
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  for (const auto& entry : m_mapDevices) {
    if (static_cast<int64_t>(entry.first) == iExcludeID) {
      continue;
    }
    const CTranscoderDevice& device = *entry.second;
    if (device.GetSerialNo() == strSerialNo) {
      return true;
    }
    // Example: a device logged in through an IP server with server ID "X" matches strSerialNo "X"
    // here even though its own serial number is still empty.
    if (bWithServerIDs) {
      const TranscoderDeviceLoginInfo struLogin = device.GetLoginParam();
      if (IsIPServerMode(struLogin.LoginMode) && struLogin.LoginServerID == strSerialNo) {
        return true;
      }
    }
  }
  return false;
}

CTranscoderDeviceManager::DeviceRef CTranscoderDeviceManager::GetDevice(DeviceRef& srOut,
                                                                        vorlan::ID idDevice) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  const auto it = m_mapDevices.find(idDevice);
  // srOut is always assigned, null for an unknown ID, and the same reference is returned.
  srOut = it != m_mapDevices.end() ? it->second : DeviceRef();
  return srOut;
}

void CTranscoderDeviceManager::GetDevices(std::vector<DeviceRef>& vecOut) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  vecOut.clear();
  vecOut.reserve(m_mapDevices.size());
  for (const auto& entry : m_mapDevices) {
    vecOut.push_back(entry.second);
  }
}

CTranscoderDeviceManager::DeviceRef CTranscoderDeviceManager::GetDeviceByUserID(
    DeviceRef& srOut, int32_t lUserID) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  srOut = DeviceRef();
  // The map iterates in ascending ID order, so the lowest-ID device with this user ID wins.
  for (const auto& entry : m_mapDevices) {
    if (entry.second->GetUserID() == lUserID) {
      srOut = entry.second;
      break;
    }
  }
  return srOut;
}

CTranscoderDeviceManager::DeviceRef CTranscoderDeviceManager::GetDeviceBySerialNo(
    DeviceRef& srOut, const std::string& strSerialNo) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  srOut = DeviceRef();
  for (const auto& entry : m_mapDevices) {
    if (entry.second->GetSerialNo() == strSerialNo) {
      srOut = entry.second;
      break;
    }
  }
  return srOut;
}

CTranscoderDeviceManager::AlarmInputRef CTranscoderDeviceManager::GetAlarmInputByUserID(
    AlarmInputRef& srOut, int32_t lUserID, int32_t iIndex) const {
  DeviceRef srDevice;
  GetDeviceByUserID(srDevice, lUserID);
  // An unknown user ID gives a null alarm input rather than an error.
  srOut = srDevice ? srDevice->GetAlarmInputByIndex(iIndex) : AlarmInputRef();
  return srOut;
}

CTranscoderDeviceManager::AlarmInputRef CTranscoderDeviceManager::GetAlarmInput(
    AlarmInputRef& srOut, vorlan::ID idAlarmInput) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  srOut = AlarmInputRef();
  for (const auto& entry : m_mapDevices) {
    // Each device's own lookup runs while the manager's shared lock is held, and the scan stops at
    // the first device that knows the ID.
    srOut = entry.second->GetAlarmInput(idAlarmInput);
    if (srOut) {
      break;
    }
  }
  return srOut;
}

bool CTranscoderDeviceManager::GetAlarmInputs(std::vector<AlarmInputRef>& vecOut,
                                              vorlan::ID idDevice) const {
  DeviceRef srDevice;
  // GetDevice() releases the manager's lock before the device's own call, which works on the
  // reference copied out.
  if (!GetDevice(srDevice, idDevice)) {
    return false;
  }
  return srDevice->GetAlarmInputs(vecOut);
}

CTranscoderDeviceManager::StreamIDRef CTranscoderDeviceManager::GetStreamIDInfo(
    StreamIDRef& srOut, vorlan::ID idStreamIDInfo) const {
  std::shared_lock<std::shared_mutex> lock(m_devicesLock);
  srOut = StreamIDRef();
  for (const auto& entry : m_mapDevices) {
    srOut = entry.second->GetStreamIDInfo(idStreamIDInfo);
    if (srOut) {
      break;
    }
  }
  return srOut;
}

CTranscoderDeviceManager::StreamIDRef CTranscoderDeviceManager::GetStreamIDInfoByStreamID(
    StreamIDRef& srOut, int32_t lUserID, const std::string& strStreamID) const {
  DeviceRef srDevice;
  GetDeviceByUserID(srDevice, lUserID);
  // An unknown user ID gives a null stream ID record.
  srOut = srDevice ? srDevice->GetStreamIDInfoByStreamID(strStreamID) : StreamIDRef();
  return srOut;
}

bool CTranscoderDeviceManager::GetStreamIDInfos(std::vector<StreamIDRef>& vecOut,
                                                vorlan::ID idDevice) const {
  DeviceRef srDevice;
  // False for an unknown device; otherwise the device's own result is returned.
  if (!GetDevice(srDevice, idDevice)) {
    return false;
  }
  return srDevice->GetStreamIDInfos(vecOut);
}

}  // namespace TranscoderDevicePlugin
