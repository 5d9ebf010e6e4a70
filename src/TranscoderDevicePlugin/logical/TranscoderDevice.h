#pragma once
// One transcoder device in memory: its stored settings, its login state, the stream IDs and
// alarm inputs it holds, its event settings and its arming. Created, owned and deleted by
// CTranscoderDeviceManager; held through CScopedRefptr and destroyed on the notify loop.
// Thread rules: operations on the GUI thread; getters and lookups from any thread (the
// containers are guarded by reader/writer locks); records reach observers on the notify loop.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <Corelib/NonThreadSafe.h>
#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>
#include <vorlan/IGroupObserver.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "DeviceEvent.h"
#include "DeviceGuard.h"
#include "DeviceGuardState.h"
#include "DeviceLoginRecords.h"
#include "Entity.h"
#include "ObserverNotifier.h"
#include "StoredEventSetting.h"
#include "StreamIDTable.h"
#include "StreamIndexPool.h"

namespace Sqlite3DO {
class CSQLite3Connection;
}

namespace TranscoderDevicePlugin {

class CAlarmInput;
class CTranscoderStreamIDInfo;

// How login and guard results reach a device (from the network data hub, GUI thread).
class CTranscoderDeviceDataSync {
 public:
  virtual void OnLogin(const DeviceLoginData& struData, bool bImport2Group, bool bPriority) = 0;
  virtual void OnGuard(const DeviceGuard& struResult) = 0;

 protected:
  ~CTranscoderDeviceDataSync() = default;
};

using CDeviceNotifier =
    CObserverNotifier<vorlan::IAbstractTranscoderDeviceObserver,
                      &vorlan::IAbstractTranscoderDeviceObserver::UpdateTranscoderDeviceState>;

class CTranscoderDevice : public CEntity,
                          public vorlan::IGroupObserver,
                          public CTranscoderDeviceDataSync,
                          public CDeviceNotifier,
                          private Corelib::CNonThreadSafe {
 public:
  using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;
  using AlarmInputRef = Corelib::CScopedRefptr<CAlarmInput>;

  // Record types posted to the observers.
  enum : int32_t {
    kRecordLoggedIn = 0,
    kRecordLoginFailed = 1,
    kRecordLoggedOut = 2,
    kRecordModified = 7,
    kRecordStreamIDRemoved = 9,
    kRecordAlarmInputCreated = 10,
    kRecordAlarmInputRemoved = 11,
    kRecordArmed = 12,
    kRecordArmingFailed = 13,
  };
  // Non-priority logins that may wait at once.
  static constexpr uint32_t kMaxPendingLogins = 2;

  // A new device: no serial number, no stream IDs, no alarm inputs.
  CTranscoderDevice(vorlan::ID id, const std::string& strName,
                    const TranscoderDeviceLoginInfo& struLoginParam,
                    const std::map<int32_t, StoredEventSetting>& mapEvents);
  // A stored device: loads its alarm inputs from the database, and its stream IDs too unless
  // |bStreamIDsLater|: then the caller loads them with LoadStoredStreamIDs() before it shares
  // the device. A failed read is reported to the thread's storage-error watch.
  CTranscoderDevice(vorlan::ID id, const std::string& strName,
                    const TranscoderDeviceLoginInfo& struLoginParam, const std::string& strSerialNo,
                    const std::map<int32_t, StoredEventSetting>& mapEvents,
                    bool bStreamIDsLater = false);
  // Makes the stored stream IDs, read on |pConnection| (a second reader) or, when null, on
  // the shared connection. On any one thread, while no other thread holds the device; false
  // when the rows could not be read whole (reported).
  bool LoadStoredStreamIDs(Sqlite3DO::CSQLite3Connection* pConnection);

  // Queues a login on the work-thread loop; false with the last error (0, 2) for a removed
  // device or a refused task, (0, 114) when two non-priority logins already wait, and false
  // without an error when the device is logged in.
  bool Login(bool bImport2Group, bool bPriority);
  void Logout();
  // The SDK reported that the login connection ended: logs out (record 2).
  void OnConnectionLost();
  // The SDK reported that an alarm channel ended: when it is this device's channel, the
  // device is no longer armed (record 13) and true is answered.
  bool OnAlarmChannelLost(int32_t lAlarmHandle);
  // Closes the alarm channel, clears the live flags and hands the login handle (-1 when
  // offline) to the caller, who ends it; posts no record.
  int32_t TakeLogin();
  // false with (0, 108) when another device already uses |struLoginParam|.
  bool Modify(const std::string& strName, const TranscoderDeviceLoginInfo& struLoginParam);
  bool SetGuard(bool bEnable);
  // Arms again when arming is wanted and no channel is open (the cycle timer).
  bool Guard();

  bool IsOnline() const { return GetUserID() != -1; }
  bool IsGuardEnabled() const { return m_guard.IsGuardEnabled(); }
  bool IsArmed() const { return m_guard.IsArmed(); }
  int32_t GetLastGuardError() const { return m_guard.GetLastGuardError(); }
  int32_t GetAlarmHandle() const { return m_guard.GetAlarmHandle(); }
  uint32_t GetPendingLogins() const { return m_nPendingLogins; }
  uint32_t GetPendingGuardTasks() const { return m_guard.GetPendingGuardTasks(); }

  // The capability, read once per device object; null with the last error (1, error).
  const AbilityKit::AudioVideoCompressInfo* GetAudioVideoCompressInfo();
  // The capability when it was read already, else null; never asks the device.
  const AbilityKit::AudioVideoCompressInfo* GetLoadedAudioVideoCompressInfo() const;

  std::string GetName() const;
  TranscoderDeviceLoginInfo GetLoginParam() const;
  std::string GetSerialNo() const;
  // Whether the device at this device's address reported another serial number than the
  // stored one at its last login: then another device answers there, and nothing of the
  // stored configuration is reconciled against it until the operator accepts it (Modify
  // with unchanged login settings) or the stored serial number is reported again.
  bool IsReplaced() const;
  // The serial number that device reported; empty unless IsReplaced().
  std::string GetReportedSerialNo() const;
  int32_t GetDeviceType() const { return m_iDeviceType.load(); }
  int32_t GetUserID() const { return m_lUserID.load(); }
  std::string GetLoginIP() const;
  uint16_t GetLoginPortUsed() const { return m_wLoginPortUsed.load(); }
  uint8_t GetDeviceFlag() const { return m_byFlag; }
  int32_t GetDeviceValue() const { return 0; }  // a host field the device never sets
  uint8_t GetCapabilityA() const { return m_byCapabilityA.load(); }
  // The work mode the device answered at its last login or a later read (0 decoding,
  // 1 encoding, 2 transcoding); -1 when never read.
  int32_t GetWorkMode() const { return m_iWorkMode.load(); }
  void SetWorkMode(int32_t iWorkMode) { m_iWorkMode = iWorkMode; }
  uint8_t GetCapabilityB() const { return m_byCapabilityB.load(); }

  bool GetStreamIDInfos(std::vector<StreamIDRef>& vecOut) const;
  size_t GetStreamIDCount() const;
  bool GetAlarmInputs(std::vector<AlarmInputRef>& vecOut) const;
  StreamIDRef GetStreamIDInfo(vorlan::ID id) const;
  AlarmInputRef GetAlarmInput(vorlan::ID id) const;
  StreamIDRef GetStreamIDInfoByStreamID(const std::string& strStreamID) const;
  AlarmInputRef GetAlarmInputByIndex(int32_t iIndex) const;

  // Event settings (event types 20-29 and 36).
  bool GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const;
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting);

  // Stores a new stream ID (row and entity) made on the device for |iCameraID|, with the
  // smallest index its camera does not use; |srOut| stays null when the row could not be
  // written. Several at once go through a CStreamIDBatch (one transaction).
  StreamIDRef AddStreamIDInfo(StreamIDRef& srOut, vorlan::ID id, int32_t iCameraID,
                              const std::string& strName, const std::string& strStreamID);
  // Removes a stream ID from the plug-in (row, entity), not from the device; nothing for one
  // removed already.
  void RemoveStreamIDInfo(const StreamIDRef& srStreamIDInfo);
  // The stream IDs on the device that no stream ID of the plug-in holds, as the last login
  // (or a later read of the device's list) found them: left by an import whose answer was
  // lost, or made by someone else. Kept until they are removed or taken over.
  std::vector<std::string> GetUnmanagedStreamIDs() const;
  // Replaces the list from a fresh read of the device's list.
  void SetUnmanagedStreamIDs(std::vector<std::string> vecStreamIDs);
  // The stream IDs of |vecStreamIDs| were removed from the device or taken over.
  void ForgetUnmanagedStreamIDs(const std::vector<std::string>& vecStreamIDs);
  // Clears the device's stream IDs on the device with its login, which then ends, and
  // removes all stream IDs and alarm inputs with their rows; the manager calls it before the
  // device is removed.
  void ReleaseAll();

  // vorlan::IGroupObserver: a camera deleted in the host removes its stream IDs.
  void UpdateGroupState(const vorlan::IGroupObserver::Param& struParam) override;
  // CTranscoderDeviceDataSync (GUI thread, from the hub).
  void OnLogin(const DeviceLoginData& struData, bool bImport2Group, bool bPriority) override;
  void OnGuard(const DeviceGuard& struResult) override;

 protected:
  ~CTranscoderDevice() override;

 private:
  friend class CStreamIDBatch;

  void RegisterWithGroups();
  void LoadStoredElements(bool bStreamIDsLater);
  // What a login's serial number says of the device that answered.
  enum class ESerialCheck {
    kSame,      // the stored one
    kFirst,     // the first one known: stored now
    kReplaced,  // another device's: the stored one stays
  };
  // The steps of a login result: the serial number, the stream IDs against the reported
  // list, the stored row.
  ESerialCheck ApplySerialNumber(const DeviceLoginData& struData);
  // Whether a first login's |strReported| is another stored device's serial number (logged).
  bool IsStoredElsewhere(const std::string& strReported);
  // Takes the reported serial number of a replaced device as its own (row written); false
  // with (0, 108) when another stored device has it.
  bool AcceptReportedSerialNo();
  void ReconcileStreamIDs(const std::vector<StreamIDLoginEntry>& vecReported);
  void StoreDeviceRow();
  // The removal steps of one stream ID (row unless the caller deletes the rows in bulk,
  // detach, camera link, destroy task, record 9); the caller erases it from the containers
  // first and holds no lock of the device.
  void RemoveStreamIDSteps(const StreamIDRef& srStreamIDInfo, bool bDeleteRow);
  // The removal steps of one alarm input (rows with its events, detach, destroy task,
  // record); the caller erases it from the containers first and holds no lock of the device.
  void RemoveAlarmInputSteps(const AlarmInputRef& srAlarmInput);
  // false when the device does not hold |srStreamIDInfo| (removed already).
  bool EraseStreamIDLocked(const StreamIDRef& srStreamIDInfo);
  // Every stream ID leaves the containers (under the lock); answers them.
  std::vector<StreamIDRef> TakeAllStreamIDsLocked();
  // The halves of an add: the row of a new stream ID, with the smallest free index of its
  // camera taken (-1 when the row could not be written: the index is free again), and,
  // once the row is there to stay, its entity.
  int32_t InsertStreamIDRow(vorlan::ID id, int32_t iCameraID, const std::string& strName,
                            const std::string& strStreamID);
  StreamIDRef AttachStreamIDInfo(vorlan::ID id, int32_t iCameraID, int32_t iIndex,
                                 const std::string& strName, const std::string& strStreamID);
  // A written row was rolled back: its index is free again.
  void ReleaseStreamIndex(int32_t iCameraID, int32_t iIndex);
  // The used indexes, made from the held stream IDs at the first need after a load; under
  // the stream-ID lock, held exclusively.
  CStreamIndexPool& StreamIndexesLocked();
  // Removes a held stream ID: containers, then the steps, with its row unless the caller
  // deleted it already; nothing for one the device no longer holds.
  void RemoveHeldStreamID(const StreamIDRef& srStreamIDInfo, bool bDeleteRow);
  void LogStreamIDListUnread(int32_t nSdkError) const;
  // The alarm inputs against the reported lists: the inputs beyond a list's length leave the
  // containers under the lock, the entities and rows change outside it, and the created
  // inputs join the containers under the lock at the end.
  void ReconcileAlarmInputLists(const DeviceLoginData& struData);
  // One list: |lstHeld| is its kept inputs; the created ones are appended to |lstCreated|,
  // |vecRemoved| (taken out of the containers already) go.
  void ReconcileAlarmInputs(const std::list<AlarmInputRef>& lstHeld,
                            const std::vector<AlarmInputLoginEntry>& vecReported, bool bSecondList,
                            const std::vector<AlarmInputRef>& vecRemoved,
                            std::list<AlarmInputRef>& lstCreated);
  void PostRecord(int32_t iType, int32_t iAlarmInputID = -1, int32_t iStreamIDInfoID = -1,
                  int32_t iErrorModule = 0, int32_t iErrorCode = 0);
  void ReportImportToGroup();

  std::atomic<int32_t> m_lUserID{-1};
  mutable std::mutex m_settingsLock;  // guards the strings read from other threads
  std::string m_strName;
  TranscoderDeviceLoginInfo m_struLoginParam;
  std::string m_strSerialNo;
  std::string m_strReportedSerialNo;       // another device's, see IsReplaced()
  std::string m_strDuplicateSerialLogged;  // GUI thread only
  std::atomic<int32_t> m_iDeviceType{-1};
  std::atomic<int32_t> m_iWorkMode{-1};
  uint8_t m_byFlag = 0;
  std::string m_strLoginIP;
  std::atomic<uint16_t> m_wLoginPortUsed{0};
  std::atomic<bool> m_bCompressInfoLoaded{false};  // set once the capability is filled
  AbilityKit::AudioVideoCompressInfo m_compressInfo;
  std::atomic<uint8_t> m_byCapabilityA{0};
  std::atomic<uint8_t> m_byCapabilityB{0};

  CStreamIDTable m_streamIDs;                        // under m_streamIDLock
  std::vector<std::string> m_vecUnmanagedStreamIDs;  // under m_streamIDLock
  CStreamIndexPool m_streamIndexes;                  // under m_streamIDLock
  bool m_bStreamIndexesMade = true;                  // under m_streamIDLock
  mutable std::shared_mutex m_streamIDLock;

  std::map<vorlan::ID, AlarmInputRef> m_mapAlarmInputs;
  std::list<AlarmInputRef> m_lstAlarmInputs;
  std::list<AlarmInputRef> m_lstExtAlarmInputs;
  mutable std::shared_mutex m_alarmInputLock;

  uint32_t m_nPendingLogins = 0;  // GUI thread only
  CDeviceEvent m_events;
  DeviceGuardState m_guard;
};

}  // namespace TranscoderDevicePlugin
