#include "TranscoderDevice.h"

#include <Corelib/Error.h>
#include <Corelib/MessageLoop.h>
#include <DevNetKit/DevNetKit.h>
#include <vorlan/ICamera.h>
#include <vorlan/IGroup.h>
#include <vorlan/IGroupManager.h>
#include <vorlan/IHostInterface5.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "AlarmInput.h"
#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputSession.h"
#include "DatabaseSession/DependentRows.h"
#include "DatabaseSession/DeviceGuardSession.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/SessionLog.h"
#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/StorageErrors.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DestroyEntityTask.h"
#include "DeviceRow.h"
#include "DeviceSettingsCheck.h"
#include "DeviceTasks.h"
#include "DomainContext.h"
#include "GuiThreadCheck.h"
#include "HostGroups.h"
#include "NotifyBatch.h"
#include "PluginErrors.h"
#include "PluginName.h"
#include "StreamConfigExchange.h"
#include "TranscoderDeviceManager.h"
#include "TranscoderStreamIDInfo.h"
#include "WorkThread.h"

namespace TranscoderDevicePlugin {
namespace {

bool SameLoginParam(const TranscoderDeviceLoginInfo& a, const TranscoderDeviceLoginInfo& b) {
  return a.LoginMode == b.LoginMode && a.LoginAddress == b.LoginAddress &&
         a.LoginPort == b.LoginPort && a.UserName == b.UserName && a.UserPwd == b.UserPwd &&
         a.LoginServerID == b.LoginServerID;
}

bool ReadGuardFlag(vorlan::ID id) {
  bool bGuard = false;
  CStorageErrorWatch watch;  // a row that could not be read is not a missing row
  if (!DeviceGuardSession::Query(bGuard, static_cast<int>(id)) && !watch.Failed()) {
    DeviceGuardSession::Insert(false, static_cast<int>(id));
    bGuard = false;
  }
  return bGuard;
}

// A new device is not armed. Its row is written without reading first: no row of its ID is
// left (a delete and the load remove them), and a read would fail while writes wait for
// another program's lock.
bool StoreNewGuardFlag(vorlan::ID id) {
  DeviceGuardSession::Insert(false, static_cast<int>(id));
  return false;
}

// The name of an alarm input: a letter by type and a number, no separator.
std::string AlarmInputName(int32_t iType, int32_t iNumber) {
  const char* pszPrefix = "";
  switch (iType) {
    case 0:
      pszPrefix = "A";
      break;
    case 1:
      pszPrefix = "D";
      break;
    case 2:
      pszPrefix = "W";
      break;
    case 3:
      pszPrefix = "H";
      break;
    default:
      break;
  }
  return pszPrefix + std::to_string(iNumber);
}

}  // namespace

CTranscoderDevice::CTranscoderDevice(vorlan::ID id, const std::string& strName,
                                     const TranscoderDeviceLoginInfo& struLoginParam,
                                     const std::map<int32_t, StoredEventSetting>& mapEvents)
    : CEntity(id),
      m_strName(strName),
      m_struLoginParam(struLoginParam),
      m_compressInfo(std::string()),
      m_events(static_cast<int32_t>(id), mapEvents),
      m_guard(static_cast<int32_t>(id), StoreNewGuardFlag(id)) {
  RegisterWithGroups();
}

CTranscoderDevice::CTranscoderDevice(vorlan::ID id, const std::string& strName,
                                     const TranscoderDeviceLoginInfo& struLoginParam,
                                     const std::string& strSerialNo,
                                     const std::map<int32_t, StoredEventSetting>& mapEvents,
                                     bool bStreamIDsLater)
    : CEntity(id),
      m_strName(strName),
      m_struLoginParam(struLoginParam),
      m_strSerialNo(strSerialNo),
      m_compressInfo(std::string()),
      m_events(static_cast<int32_t>(id), mapEvents),
      m_guard(static_cast<int32_t>(id), ReadGuardFlag(id)) {
  LoadStoredElements(bStreamIDsLater);
  RegisterWithGroups();
}

CTranscoderDevice::~CTranscoderDevice() = default;

void CTranscoderDevice::LoadStoredElements(bool bStreamIDsLater) {
  if (!bStreamIDsLater) {
    LoadStoredStreamIDs(nullptr);
  }
  std::vector<AlarmInputInfo> vecAlarmInputs;
  AlarmInputSession::Query(vecAlarmInputs, static_cast<int>(GetID()));
  // The events of all the device's alarm inputs in one query, grouped by alarm input.
  std::vector<AlarmInputEventInfo> vecEvents;
  AlarmInputEventSession::QueryByDevice(vecEvents, static_cast<int>(GetID()));
  std::map<int32_t, std::map<int32_t, StoredEventSetting>> mapEventsByInput;
  for (const AlarmInputEventInfo& struEvent : vecEvents) {
    mapEventsByInput[struEvent.AlarmInputID][struEvent.EventType] =
        MakeStoredEventSetting(struEvent);
  }
  std::unique_lock<std::shared_mutex> lock(m_alarmInputLock);
  for (const AlarmInputInfo& struRow : vecAlarmInputs) {
    const std::map<int32_t, StoredEventSetting>& mapEvents = mapEventsByInput[struRow.ID];
    AlarmInputRef srAlarmInput(new CAlarmInput(static_cast<vorlan::ID>(struRow.ID), struRow.Name,
                                               struRow.AlarmInputType, struRow.AlarmInputNo, false,
                                               struRow.RelatedChanNo, this, mapEvents));
    m_mapAlarmInputs[srAlarmInput->GetID()] = srAlarmInput;
    m_lstAlarmInputs.push_back(srAlarmInput);
  }
}

bool CTranscoderDevice::LoadStoredStreamIDs(Sqlite3DO::CSQLite3Connection* pConnection) {
  // Entities straight from the rows: no intermediate records. Their lookups and used indexes
  // are made when first needed.
  std::vector<StreamIDRef> vecLoaded;
  const bool bRead = TranscoderStreamIDInfoSession::QueryEach(
      static_cast<int>(GetID()),
      [this, &vecLoaded](int32_t iID, int32_t iCameraID, int32_t iIndex, std::string&& strName,
                         std::string&& strStreamID) {
        vecLoaded.emplace_back(new CTranscoderStreamIDInfo(static_cast<vorlan::ID>(iID), iCameraID,
                                                           iIndex, std::move(strName),
                                                           std::move(strStreamID), false, this));
      },
      pConnection);
  std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
  m_streamIDs.AppendLoaded(std::move(vecLoaded));
  m_bStreamIndexesMade = false;
  return bRead;
}

CStreamIndexPool& CTranscoderDevice::StreamIndexesLocked() {
  if (!m_bStreamIndexesMade) {
    m_streamIndexes.Clear();
    m_streamIndexes.Reserve(m_streamIDs.Size());
    m_streamIDs.ForEach([this](const StreamIDRef& srStreamID) {
      m_streamIndexes.Take(srStreamID->GetCameraID(), srStreamID->GetStreamIDIndex());
    });
    m_bStreamIndexesMade = true;
  }
  return m_streamIndexes;
}

void CTranscoderDevice::RegisterWithGroups() {
  ForEachGroup([this](vorlan::IGroup* pGroup) { pGroup->AddObserver(this); });
}

void CTranscoderDevice::PostRecord(int32_t iType, int32_t iAlarmInputID, int32_t iStreamIDInfoID,
                                   int32_t iErrorModule, int32_t iErrorCode) {
  vorlan::IAbstractTranscoderDeviceObserver::Param struParam;
  struParam.DeviceID = GetID();
  struParam.Type = iType;
  struParam.AlarmInputID = iAlarmInputID;
  struParam.StreamIDInfoID = iStreamIDInfoID;
  struParam.ErrorModule = iErrorModule;
  struParam.ErrorCode = iErrorCode;
  if (iType == kRecordModified) {
    std::lock_guard<std::mutex> guard(m_settingsLock);
    struParam.Name = m_strName;
    struParam.LoginInfo = m_struLoginParam;
  }
  PostNotify(struParam);
}

std::string CTranscoderDevice::GetName() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return m_strName;
}

TranscoderDeviceLoginInfo CTranscoderDevice::GetLoginParam() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return m_struLoginParam;
}

std::string CTranscoderDevice::GetSerialNo() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return m_strSerialNo;
}

std::string CTranscoderDevice::GetLoginIP() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return m_strLoginIP;
}

bool CTranscoderDevice::Login(bool bImport2Group, bool bPriority) {
  VORLAN_DCHECK_GUI_THREAD();
  if (!IsValid()) {
    SetPluginError(kErrorEntityRemoved);
    return false;
  }
  if (GetUserID() != -1) {
    return false;
  }
  if (!bPriority && m_nPendingLogins >= kMaxPendingLogins) {
    SetPluginError(kErrorTooManyLogins);
    return false;
  }
  CDeviceTaskPool::TaskPtr pTask = std::make_unique<details::CLoginTask>(
      Corelib::CScopedRefptr<CTranscoderDevice>(this), bImport2Group, bPriority);
  const bool bPosted = bPriority ? GetDeviceTaskPool()->PostPriorityTask(GetID(), std::move(pTask))
                                 : GetDeviceTaskPool()->PostTask(GetID(), std::move(pTask));
  if (!bPosted) {
    SetPluginError(kErrorEntityRemoved);
    return false;
  }
  if (!bPriority) {
    ++m_nPendingLogins;
  }
  return true;
}

void CTranscoderDevice::ReportImportToGroup() {
  if (vorlan::IHostInterface5* pHost = GetDomainContext()->GetHostInterface5()) {
    pHost->ImportDeviceToGroup(GetID(), "TranscoderDevicePlugin", kTranscoderCategory, 0);
  }
}

void CTranscoderDevice::OnLogin(const DeviceLoginData& struData, bool bImport2Group,
                                bool bPriority) {
  VORLAN_DCHECK_GUI_THREAD();
  if (!bPriority && m_nPendingLogins > 0) {
    --m_nPendingLogins;
  }
  if (struData.nErrorModule != 0 || struData.nErrorCode != 0) {
    PostRecord(kRecordLoginFailed, -1, -1, struData.nErrorModule, struData.nErrorCode);
    return;
  }
  if (GetUserID() != -1) {
    // An earlier task logged the device in. This one made no SDK call, unless it ran before
    // the earlier result arrived: then its second login is ended, not left open.
    if (struData.lUserID != -1 && struData.lUserID != GetUserID()) {
      details::PostLogout(GetID(), {struData.lUserID, {}});
    }
    PostRecord(kRecordLoggedIn);
    if (bImport2Group) {
      ReportImportToGroup();
    }
    return;
  }
  if (struData.lUserID == -1) {
    // A record without error and without handle comes only from a task that saw the device
    // logged in, which has been logged out since. Applying it would take the empty serial
    // number for a new device and drop every stored stream ID; there is nothing to apply.
    return;
  }
  if (IsStoredElsewhere(struData.strSerialNo)) {
    details::PostLogout(GetID(), {struData.lUserID, {}});
    PostRecord(kRecordLoginFailed, -1, -1, kErrorModulePlugin, kErrorDuplicateLoginSettings);
    return;
  }
  m_lUserID = struData.lUserID;
  // Every record of this result reaches the notify loop as one task, and every row change is
  // one transaction (one disk sync).
  CNotifyBatch batch;
  CSessionTransaction transaction;
  const ESerialCheck eSerial = ApplySerialNumber(struData);
  m_wLoginPortUsed = struData.wLoginPort;
  m_iDeviceType = struData.nDeviceType;
  m_iWorkMode = struData.nWorkMode;
  m_byCapabilityA = struData.byCapabilityA;
  m_byCapabilityB = struData.byCapabilityB;
  if (!struData.bStreamIDListRead) {
    // An unread list is not an empty one: the stored stream IDs stay until a login that
    // read the device's list tells which are gone.
    LogStreamIDListUnread(struData.nStreamIDListError);
  } else if (eSerial != ESerialCheck::kReplaced) {
    // Another device's list says nothing of the stored stream IDs: they all stay.
    ReconcileStreamIDs(struData.vecStreamID);
  }
  ReconcileAlarmInputLists(struData);
  if (eSerial == ESerialCheck::kFirst) {
    StoreDeviceRow();
  }
  transaction.Commit();
  PostRecord(kRecordLoggedIn);
  if (bImport2Group) {
    ReportImportToGroup();
  }
  if (m_guard.IsGuardEnabled() && !m_guard.IsArmed() && GetUserID() != -1) {
    m_guard.Guard(GetUserID());
  }
}

CTranscoderDevice::ESerialCheck CTranscoderDevice::ApplySerialNumber(
    const DeviceLoginData& struData) {
  std::string strStored;
  std::string strLoggedBefore;
  {
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_strLoginIP = struData.strLoginIP;
    if (m_strSerialNo.empty()) {
      m_strSerialNo = struData.strSerialNo;  // the first login tells who the device is
      m_strReportedSerialNo.clear();
      return m_strSerialNo.empty() ? ESerialCheck::kSame : ESerialCheck::kFirst;
    }
    if (struData.strSerialNo == m_strSerialNo) {
      m_strReportedSerialNo.clear();  // the stored device is back
      return ESerialCheck::kSame;
    }
    strStored = m_strSerialNo;
    strLoggedBefore = m_strReportedSerialNo;
    m_strReportedSerialNo = struData.strSerialNo;
  }
  // Another device answers at this address (swapped, replaced, or the address reused). The
  // stored configuration stays the stored device's until the operator decides; said once per
  // serial number, not at every login.
  if (strLoggedBefore != struData.strSerialNo) {
    SESSION_LOG_ERROR(
        "device %u at %s reports serial number %s instead of %s: shown as replaced, its stored "
        "stream IDs are kept and not compared with this device's until Modify accepts the new "
        "serial number",
        static_cast<unsigned>(GetID()), struData.strLoginIP.c_str(), struData.strSerialNo.c_str(),
        strStored.c_str());
  }
  return ESerialCheck::kReplaced;
}

bool CTranscoderDevice::IsStoredElsewhere(const std::string& strReported) {
  if (!GetSerialNo().empty() ||
      !GetDeviceManagerInstance()->ExistsSerialNo(strReported, true, GetID())) {
    return false;
  }
  // A first login tells that this entry is a second one of a device already stored (through
  // the IP server and by address): it stays offline, or both would manage one device's
  // stream IDs. Said once per serial number.
  if (m_strDuplicateSerialLogged != strReported) {
    m_strDuplicateSerialLogged = strReported;
    SESSION_LOG_ERROR(
        "device %u reports serial number %s, which another stored device has: "
        "not logged in, a device is stored once",
        static_cast<unsigned>(GetID()), strReported.c_str());
  }
  return true;
}

bool CTranscoderDevice::IsReplaced() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return !m_strReportedSerialNo.empty();
}

std::string CTranscoderDevice::GetReportedSerialNo() const {
  std::lock_guard<std::mutex> guard(m_settingsLock);
  return m_strReportedSerialNo;
}

bool CTranscoderDevice::AcceptReportedSerialNo() {
  const std::string strReported = GetReportedSerialNo();
  if (GetDeviceManagerInstance()->ExistsSerialNo(strReported, true, GetID())) {
    SetPluginError(kErrorDuplicateLoginSettings);
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_strSerialNo = strReported;
    m_strReportedSerialNo.clear();
  }
  StoreDeviceRow();
  return true;
}

void CTranscoderDevice::ReconcileStreamIDs(const std::vector<StreamIDLoginEntry>& vecReported) {
  // One hash of the reported list: the comparison is linear in the stream IDs.
  struct Reported {
    bool bValid;
    bool bHeld;  // an entity holds it (or it is listed as unmanaged already)
  };
  std::unordered_map<std::string, Reported> mapReported;
  mapReported.reserve(vecReported.size());
  for (const StreamIDLoginEntry& struEntry : vecReported) {
    mapReported.emplace(StreamIDOf(struEntry), Reported{struEntry.byValid != 0, false});
  }
  std::vector<std::pair<StreamIDRef, bool>> vecKept;
  std::vector<StreamIDRef> vecGone;
  std::vector<std::string> vecUnmanaged;
  {
    std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
    vecKept.reserve(m_streamIDs.Size());
    m_streamIDs.ForEach([&](const StreamIDRef& srStreamID) {
      const auto itReported = mapReported.find(srStreamID->GetStreamID());
      if (itReported != mapReported.end()) {
        vecKept.emplace_back(srStreamID, itReported->second.bValid);
        itReported->second.bHeld = true;
      } else {
        vecGone.push_back(srStreamID);
      }
    });
    for (const StreamIDRef& srStreamID : vecGone) {
      EraseStreamIDLocked(srStreamID);
    }
    // What the device holds and no entity does, in the device's order.
    for (const StreamIDLoginEntry& struEntry : vecReported) {
      Reported& reported = mapReported[StreamIDOf(struEntry)];
      if (!reported.bHeld) {
        reported.bHeld = true;
        vecUnmanaged.push_back(StreamIDOf(struEntry));
      }
    }
    m_vecUnmanagedStreamIDs.swap(vecUnmanaged);
  }
  // The entities, rows and host cameras are changed outside the lock.
  for (const auto& kept : vecKept) {
    kept.first->SetPresent(kept.second);
  }
  for (const StreamIDRef& srStreamID : vecGone) {
    RemoveStreamIDSteps(srStreamID, true);  // gone from the device
  }
}

void CTranscoderDevice::StoreDeviceRow() {
  TranscoderDeviceInfo struRow;
  {
    // The values are taken under the lock and written after it: a write may wait for the
    // database, and the getters of other threads must not wait with it.
    std::lock_guard<std::mutex> guard(m_settingsLock);
    struRow =
        MakeDeviceRow(static_cast<int32_t>(GetID()), m_strName, m_struLoginParam, m_strSerialNo);
  }
  TranscoderDeviceSession::Update(struRow);
}

void CTranscoderDevice::LogStreamIDListUnread(int32_t nSdkError) const {
  SESSION_LOG_ERROR(
      "device %u logged in, but its stream-ID list could not be read (SDK error %d%s); the "
      "stored stream IDs are kept until a login reads the list",
      static_cast<unsigned>(GetID()), nSdkError,
      nSdkError == 0 ? ", the list did not fit its bytes" : "");
}

void CTranscoderDevice::ReconcileAlarmInputLists(const DeviceLoginData& struData) {
  // Held inputs beyond the reported length go, the last first.
  auto fnTakeSurplus = [this](std::list<AlarmInputRef>& lst, size_t nReported,
                              std::vector<AlarmInputRef>& vecRemoved) {
    while (lst.size() > nReported) {
      vecRemoved.push_back(lst.back());
      m_mapAlarmInputs.erase(lst.back()->GetID());
      lst.pop_back();
    }
  };
  std::list<AlarmInputRef> lstKept;
  std::list<AlarmInputRef> lstExtKept;
  std::vector<AlarmInputRef> vecRemoved;
  std::vector<AlarmInputRef> vecExtRemoved;
  {
    std::unique_lock<std::shared_mutex> lock(m_alarmInputLock);
    fnTakeSurplus(m_lstAlarmInputs, struData.vecAlarmInput.size(), vecRemoved);
    fnTakeSurplus(m_lstExtAlarmInputs, struData.vecExtAlarmInput.size(), vecExtRemoved);
    lstKept = m_lstAlarmInputs;
    lstExtKept = m_lstExtAlarmInputs;
  }
  std::list<AlarmInputRef> lstCreated;
  std::list<AlarmInputRef> lstExtCreated;
  ReconcileAlarmInputs(lstKept, struData.vecAlarmInput, false, vecRemoved, lstCreated);
  ReconcileAlarmInputs(lstExtKept, struData.vecExtAlarmInput, true, vecExtRemoved, lstExtCreated);
  if (lstCreated.empty() && lstExtCreated.empty()) {
    return;
  }
  std::unique_lock<std::shared_mutex> lock(m_alarmInputLock);
  for (const AlarmInputRef& srAlarmInput : lstCreated) {
    m_mapAlarmInputs[srAlarmInput->GetID()] = srAlarmInput;
  }
  for (const AlarmInputRef& srAlarmInput : lstExtCreated) {
    m_mapAlarmInputs[srAlarmInput->GetID()] = srAlarmInput;
  }
  m_lstAlarmInputs.splice(m_lstAlarmInputs.end(), lstCreated);
  m_lstExtAlarmInputs.splice(m_lstExtAlarmInputs.end(), lstExtCreated);
}

void CTranscoderDevice::ReconcileAlarmInputs(const std::list<AlarmInputRef>& lstHeld,
                                             const std::vector<AlarmInputLoginEntry>& vecReported,
                                             bool bSecondList,
                                             const std::vector<AlarmInputRef>& vecRemoved,
                                             std::list<AlarmInputRef>& lstCreated) {
  const size_t nCommon = std::min(lstHeld.size(), vecReported.size());
  size_t nPosition = 0;
  for (auto it = lstHeld.begin(); nPosition < nCommon; ++it, ++nPosition) {
    const AlarmInputLoginEntry& struEntry = vecReported[nPosition];
    const AlarmInputRef& srAlarmInput = *it;
    srAlarmInput->SetState(struEntry.byValid != 0);
    if (srAlarmInput->GetAlarmInputNo() == struEntry.iAlarmInputIndex &&
        srAlarmInput->GetAlarmInputType() == struEntry.iAlarmInputType) {
      continue;
    }
    const int32_t iNumber =
        bSecondList ? struEntry.iAlarmInputIndex : static_cast<int32_t>(nPosition);
    srAlarmInput->Update(AlarmInputName(struEntry.iAlarmInputType, iNumber),
                         struEntry.iAlarmInputIndex, struEntry.iAlarmInputType,
                         srAlarmInput->GetRelatedChanNo());
  }
  if (vecReported.size() > lstHeld.size()) {
    // The largest IDs are read once for all the inputs created here, not once per input.
    int32_t iNextID = AlarmInputSession::GetMaxID();
    int32_t iNextEventID = AlarmInputEventSession::GetMaxID();
    // Without the largest IDs (the read failed, reported) new rows would take stored ones'
    // IDs: the inputs are made at a later login instead.
    const size_t nCreate = iNextID < 0 || iNextEventID < 0 ? lstHeld.size() : vecReported.size();
    for (size_t i = lstHeld.size(); i < nCreate; ++i) {
      const AlarmInputLoginEntry& struEntry = vecReported[i];
      const int32_t iNumber =
          bSecondList ? struEntry.iAlarmInputIndex : struEntry.iAlarmInputIndex + 1;
      AlarmInputRef srAlarmInput = CreateAlarmInput(
          static_cast<vorlan::ID>(++iNextID), this,
          AlarmInputName(struEntry.iAlarmInputType, iNumber), struEntry.iAlarmInputIndex,
          struEntry.iAlarmInputType, -1, ++iNextEventID);
      lstCreated.push_back(srAlarmInput);
      PostRecord(kRecordAlarmInputCreated, static_cast<int32_t>(srAlarmInput->GetID()));
      srAlarmInput->SetState(struEntry.byValid != 0);
    }
  }
  for (const AlarmInputRef& srAlarmInput : vecRemoved) {
    RemoveAlarmInputSteps(srAlarmInput);
  }
}

void CTranscoderDevice::RemoveAlarmInputSteps(const AlarmInputRef& srAlarmInput) {
  // Its events go too: a later input given the same ID must not inherit them.
  DeleteAlarmInputWithDependentRows(static_cast<int>(srAlarmInput->GetID()));
  srAlarmInput->Detach();
  PostDestroyEntity(Corelib::CScopedRefptr<CEntity>(srAlarmInput.get()));
  PostRecord(kRecordAlarmInputRemoved, static_cast<int32_t>(srAlarmInput->GetID()));
}

void CTranscoderDevice::RemoveStreamIDSteps(const StreamIDRef& srStreamIDInfo, bool bDeleteRow) {
  if (bDeleteRow) {
    TranscoderStreamIDInfoSession::Delete(static_cast<int>(srStreamIDInfo->GetID()));
  }
  srStreamIDInfo->Detach();
  if (vorlan::IGroupManager* pGroupManager = GetDomainContext()->GetGroupManager()) {
    if (vorlan::ICamera* pCamera =
            pGroupManager->GetCameraByID(static_cast<vorlan::ID>(srStreamIDInfo->GetCameraID()))) {
      if (pCamera->GetStreamIDInfoID() == static_cast<int>(srStreamIDInfo->GetID())) {
        pCamera->SetStreamIDInfoID(-1);
      }
      pGroupManager->ReleaseCamera(pCamera);
    }
  }
  PostDestroyEntity(Corelib::CScopedRefptr<CEntity>(srStreamIDInfo.get()));
  PostRecord(kRecordStreamIDRemoved, -1, static_cast<int32_t>(srStreamIDInfo->GetID()));
}

bool CTranscoderDevice::EraseStreamIDLocked(const StreamIDRef& srStreamIDInfo) {
  // Made before the stream ID goes: its index is released from what counts it.
  CStreamIndexPool& indexes = StreamIndexesLocked();
  if (!m_streamIDs.Erase(srStreamIDInfo)) {
    return false;
  }
  indexes.Release(srStreamIDInfo->GetCameraID(), srStreamIDInfo->GetStreamIDIndex());
  return true;
}

std::vector<CTranscoderDevice::StreamIDRef> CTranscoderDevice::TakeAllStreamIDsLocked() {
  m_streamIndexes.Clear();
  m_bStreamIndexesMade = true;
  return m_streamIDs.TakeAll();
}

void CTranscoderDevice::Logout() {
  if (!IsValid()) {
    return;
  }
  details::PostLogout(GetID(), {TakeLogin(), {}});
  PostRecord(kRecordLoggedOut);
}

void CTranscoderDevice::OnConnectionLost() {
  if (IsOnline()) {
    Logout();  // the handle is ended like any other: the SDK keeps it until then
  }
}

bool CTranscoderDevice::OnAlarmChannelLost(int32_t lAlarmHandle) {
  if (!m_guard.OnChannelLost(lAlarmHandle)) {
    return false;
  }
  PostRecord(kRecordArmingFailed, -1, -1, 1, DNK_NETWORK_CLOSED);
  return true;
}

int32_t CTranscoderDevice::TakeLogin() {
  m_guard.Disarm();
  {
    std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
    m_streamIDs.ForEach([](const StreamIDRef& srStreamID) { srStreamID->SetPresent(false); });
  }
  {
    std::shared_lock<std::shared_mutex> lock(m_alarmInputLock);
    for (const AlarmInputRef& srAlarmInput : m_lstAlarmInputs) {
      srAlarmInput->SetState(false);
    }
    for (const AlarmInputRef& srAlarmInput : m_lstExtAlarmInputs) {
      srAlarmInput->SetState(false);
    }
  }
  return m_lUserID.exchange(-1);
}

bool CTranscoderDevice::Modify(const std::string& strNewName,
                               const TranscoderDeviceLoginInfo& struLoginParam) {
  VORLAN_DCHECK_GUI_THREAD();
  if (const uint32_t dwError = CheckDeviceSettings(strNewName, struLoginParam)) {
    SetPluginError(dwError);
    return false;
  }
  const std::string strName = StoredDeviceName(strNewName);
  bool bChanged = false;
  {
    std::lock_guard<std::mutex> guard(m_settingsLock);
    if (strName != m_strName) {
      m_strName = strName;
      bChanged = true;
    }
  }
  bool bSerialAccepted = false;
  if (!SameLoginParam(struLoginParam, GetLoginParam())) {
    if (GetDeviceManagerInstance()->ExistsLoginParam(struLoginParam, GetID())) {
      SetPluginError(kErrorDuplicateLoginSettings);
      return false;
    }
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_struLoginParam = struLoginParam;
    // What answered at the old settings says nothing of the device at the new ones.
    m_strReportedSerialNo.clear();
    bChanged = true;
  } else if (IsReplaced()) {
    // The operator confirmed the device as it is: the one that answers is now this device.
    if (!AcceptReportedSerialNo()) {
      return false;
    }
    bSerialAccepted = true;
  }
  if (!bChanged && !bSerialAccepted) {
    return true;
  }
  if (bSerialAccepted) {
    PostRecord(kRecordModified);  // the whole row, the name with it, is written already
    return true;
  }
  const std::string strStoredName = GetName();
  const TranscoderDeviceLoginInfo struStored = GetLoginParam();
  TranscoderDeviceSession::UpdateBasicInfo(
      strStoredName, struStored.LoginMode, struStored.LoginAddress,
      static_cast<unsigned short>(struStored.LoginPort), struStored.UserName, struStored.UserPwd,
      struStored.LoginServerID, GetID());
  PostRecord(kRecordModified);
  return true;
}

bool CTranscoderDevice::SetGuard(bool bEnable) {
  VORLAN_DCHECK_GUI_THREAD();  // the guard state has no lock
  return m_guard.SetGuard(bEnable, GetUserID());
}

bool CTranscoderDevice::Guard() {
  VORLAN_DCHECK_GUI_THREAD();
  return m_guard.Guard(GetUserID());
}

void CTranscoderDevice::OnGuard(const DeviceGuard& struResult) {
  VORLAN_DCHECK_GUI_THREAD();
  if (struResult.lAlarmHandle != -1 && GetUserID() == -1 && m_guard.IsGuardEnabled()) {
    // The device was logged out while its channel was being opened: the channel belongs to
    // an ended login, so it is closed instead of showing an offline device as armed. (With
    // arming switched off meanwhile the guard state closes it itself.)
    DNK_CloseAlarmChannel(struResult.lAlarmHandle);
    m_guard.OnGuardResult(-1, struResult.nErrorCode);
    PostRecord(kRecordArmingFailed, -1, -1, 0, kErrorNotLoggedIn);
    return;
  }
  m_guard.OnGuardResult(struResult.lAlarmHandle, struResult.nErrorCode);
  if (struResult.lAlarmHandle == -1) {
    PostRecord(kRecordArmingFailed, -1, -1, struResult.nErrorModule, struResult.nErrorCode);
  } else {
    PostRecord(kRecordArmed);
  }
}

const AbilityKit::AudioVideoCompressInfo* CTranscoderDevice::GetAudioVideoCompressInfo() {
  if (m_bCompressInfoLoaded) {
    return &m_compressInfo;
  }
  int iError = 0;
  if (!AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(m_compressInfo, iError,
                                                                     GetUserID(), 1, 1, 1)) {
    Corelib::ErrorCode struError;
    struError.dwModule = 1;
    struError.dwCode = static_cast<uint32_t>(iError);
    Corelib::Error::SetLastError(struError);
    return nullptr;
  }
  m_bCompressInfoLoaded = true;
  return &m_compressInfo;
}

const AbilityKit::AudioVideoCompressInfo* CTranscoderDevice::GetLoadedAudioVideoCompressInfo()
    const {
  return m_bCompressInfoLoaded ? &m_compressInfo : nullptr;
}

bool CTranscoderDevice::GetStreamIDInfos(std::vector<StreamIDRef>& vecOut) const {
  std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
  m_streamIDs.CopyTo(vecOut);
  return true;
}

size_t CTranscoderDevice::GetStreamIDCount() const {
  std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
  return m_streamIDs.Size();
}

bool CTranscoderDevice::GetAlarmInputs(std::vector<AlarmInputRef>& vecOut) const {
  std::shared_lock<std::shared_mutex> lock(m_alarmInputLock);
  vecOut.assign(m_lstAlarmInputs.begin(), m_lstAlarmInputs.end());
  return true;
}

CTranscoderDevice::StreamIDRef CTranscoderDevice::GetStreamIDInfo(vorlan::ID id) const {
  std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
  return m_streamIDs.Find(id);
}

CTranscoderDevice::AlarmInputRef CTranscoderDevice::GetAlarmInput(vorlan::ID id) const {
  std::shared_lock<std::shared_mutex> lock(m_alarmInputLock);
  const auto it = m_mapAlarmInputs.find(id);
  return it != m_mapAlarmInputs.end() ? it->second : AlarmInputRef();
}

CTranscoderDevice::StreamIDRef CTranscoderDevice::GetStreamIDInfoByStreamID(
    const std::string& strStreamID) const {
  std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
  return m_streamIDs.FindByStreamID(strStreamID);
}

CTranscoderDevice::AlarmInputRef CTranscoderDevice::GetAlarmInputByIndex(int32_t iIndex) const {
  std::shared_lock<std::shared_mutex> lock(m_alarmInputLock);
  for (const AlarmInputRef& srAlarmInput : m_lstAlarmInputs) {
    if (srAlarmInput->GetAlarmInputNo() == iIndex) {
      return srAlarmInput;
    }
  }
  return AlarmInputRef();
}

bool CTranscoderDevice::GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const {
  return m_events.GetEventConfig(struOut, iEventType);
}

bool CTranscoderDevice::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  return m_events.SetEventConfig(iEventType, struSetting);
}

CTranscoderDevice::StreamIDRef CTranscoderDevice::AddStreamIDInfo(StreamIDRef& srOut, vorlan::ID id,
                                                                  int32_t iCameraID,
                                                                  const std::string& strName,
                                                                  const std::string& strStreamID) {
  const int32_t iIndex = InsertStreamIDRow(id, iCameraID, strName, strStreamID);
  srOut =
      iIndex < 0 ? StreamIDRef() : AttachStreamIDInfo(id, iCameraID, iIndex, strName, strStreamID);
  return srOut;
}

int32_t CTranscoderDevice::InsertStreamIDRow(vorlan::ID id, int32_t iCameraID,
                                             const std::string& strName,
                                             const std::string& strStreamID) {
  // The index is taken under the lock, so that two adds never get the same one.
  int32_t iIndex = 1;
  {
    std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
    CStreamIndexPool& indexes = StreamIndexesLocked();
    iIndex = indexes.SmallestFree(iCameraID);
    indexes.Take(iCameraID, iIndex);
  }
  if (!TranscoderStreamIDInfoSession::Insert(StreamIDInfo(static_cast<int32_t>(id),
                                                          static_cast<int32_t>(GetID()), iCameraID,
                                                          iIndex, strName, strStreamID))) {
    ReleaseStreamIndex(iCameraID, iIndex);
    return -1;
  }
  return iIndex;
}

CTranscoderDevice::StreamIDRef CTranscoderDevice::AttachStreamIDInfo(
    vorlan::ID id, int32_t iCameraID, int32_t iIndex, const std::string& strName,
    const std::string& strStreamID) {
  StreamIDRef srNew(
      new CTranscoderStreamIDInfo(id, iCameraID, iIndex, strName, strStreamID, false, this));
  std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
  if (!m_streamIDs.Append(srNew)) {
    // Not reached: the row's ID is unique, as the written row shows.
    StreamIndexesLocked().Release(iCameraID, iIndex);
    return StreamIDRef();
  }
  return srNew;
}

void CTranscoderDevice::ReleaseStreamIndex(int32_t iCameraID, int32_t iIndex) {
  std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
  StreamIndexesLocked().Release(iCameraID, iIndex);
}

void CTranscoderDevice::RemoveStreamIDInfo(const StreamIDRef& srStreamIDInfo) {
  if (!srStreamIDInfo) {
    return;
  }
  RemoveHeldStreamID(srStreamIDInfo, true);
}

void CTranscoderDevice::RemoveHeldStreamID(const StreamIDRef& srStreamIDInfo, bool bDeleteRow) {
  const StreamIDRef srKeep = srStreamIDInfo;
  {
    std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
    if (!EraseStreamIDLocked(srKeep)) {
      // Removed already: its ID may be another stream ID's by now, whose row and camera stay.
      return;
    }
  }
  RemoveStreamIDSteps(srKeep, bDeleteRow);
}

std::vector<std::string> CTranscoderDevice::GetUnmanagedStreamIDs() const {
  std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
  return m_vecUnmanagedStreamIDs;
}

void CTranscoderDevice::SetUnmanagedStreamIDs(std::vector<std::string> vecStreamIDs) {
  std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
  m_vecUnmanagedStreamIDs.swap(vecStreamIDs);
}

void CTranscoderDevice::ForgetUnmanagedStreamIDs(const std::vector<std::string>& vecStreamIDs) {
  const std::unordered_set<std::string> setForgotten(vecStreamIDs.begin(), vecStreamIDs.end());
  std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
  m_vecUnmanagedStreamIDs.erase(
      std::remove_if(m_vecUnmanagedStreamIDs.begin(), m_vecUnmanagedStreamIDs.end(),
                     [&](const std::string& strID) { return setForgotten.count(strID) != 0; }),
      m_vecUnmanagedStreamIDs.end());
}

void CTranscoderDevice::UpdateGroupState(const vorlan::IGroupObserver::Param& struParam) {
  if (struParam.Type != 2) {
    return;
  }
  // Only the camera's stream IDs are taken: a host deleting its cameras one by one does not
  // copy the whole list once per camera.
  std::vector<StreamIDRef> vecOfCamera;
  {
    std::shared_lock<std::shared_mutex> lock(m_streamIDLock);
    m_streamIDs.ForEach([&](const StreamIDRef& srStreamID) {
      if (srStreamID->GetCameraID() == static_cast<int32_t>(struParam.CameraID)) {
        vecOfCamera.push_back(srStreamID);
      }
    });
  }
  for (const StreamIDRef& srStreamID : vecOfCamera) {
    std::vector<int32_t> vecStatus;
    ClearStreamSources(GetUserID(), {srStreamID->GetStreamID()}, vecStatus);
    RemoveStreamIDInfo(srStreamID);
  }
}

void CTranscoderDevice::ReleaseAll() {
  std::vector<StreamIDRef> vecHeld;
  GetStreamIDInfos(vecHeld);
  std::vector<std::string> vecStreamIDs;
  for (const StreamIDRef& srStreamID : vecHeld) {
    vecStreamIDs.push_back(srStreamID->GetStreamID());
  }
  // The sources are cleared with the device's own login, which ends right after; without a
  // login there is no way to reach them.
  const int32_t lUserID = TakeLogin();
  if (lUserID != -1) {
    details::PostLogout(GetID(), {lUserID, std::move(vecStreamIDs)});
  }
  std::vector<StreamIDRef> vecRemoved;
  {
    std::unique_lock<std::shared_mutex> lock(m_streamIDLock);
    vecRemoved = TakeAllStreamIDsLocked();
    m_vecUnmanagedStreamIDs.clear();
  }
  CNotifyBatch batch;
  CSessionTransaction transaction;
  TranscoderStreamIDInfoSession::DeleteByDeviceID(static_cast<int>(GetID()));
  for (const StreamIDRef& srStreamID : vecRemoved) {
    RemoveStreamIDSteps(srStreamID, false);
  }
  std::list<AlarmInputRef> lstAlarmInputs;
  std::list<AlarmInputRef> lstExtAlarmInputs;
  {
    std::unique_lock<std::shared_mutex> lock(m_alarmInputLock);
    lstAlarmInputs.swap(m_lstAlarmInputs);
    lstExtAlarmInputs.swap(m_lstExtAlarmInputs);
    m_mapAlarmInputs.clear();
  }
  // The last first, as they were created.
  for (auto it = lstAlarmInputs.rbegin(); it != lstAlarmInputs.rend(); ++it) {
    RemoveAlarmInputSteps(*it);
  }
  for (auto it = lstExtAlarmInputs.rbegin(); it != lstExtAlarmInputs.rend(); ++it) {
    RemoveAlarmInputSteps(*it);
  }
  AlarmInputSession::DeleteByDeviceID(static_cast<int>(GetID()));
  transaction.Commit();
}

}  // namespace TranscoderDevicePlugin
