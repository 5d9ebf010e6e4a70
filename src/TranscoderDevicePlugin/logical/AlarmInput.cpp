/*
 * Implements the alarm input entity. Name, type and number sit behind m_fieldLock, the state is
 * atomic, and event settings are handed to the CAlarmInputEvent member. Each change is stored in
 * the entity first, then written through AlarmInputSession where it has a row, then posted to
 * observers through PostNotify. CreateAlarmInput writes the input's row and its single event row
 * before it builds the entity, so a new entity always has event type 0 to answer.
 */
#include "AlarmInput.h"

#include <Corelib/Error.h>
#include <DevNetKit/DevNetKit.h>

#include "AlarmInputConfig.h"
#include "DatabaseSession/AlarmInputEventInfo.h"
#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputInfo.h"
#include "DatabaseSession/AlarmInputSession.h"
#include "DefaultEvents.h"
#include "PluginErrors.h"
#include "PluginName.h"

namespace TranscoderDevicePlugin {

// m_events is keyed by the row's ID narrowed to int32_t and keeps its own copy of |mapEvents|.
CAlarmInput::CAlarmInput(vorlan::ID id, const std::string& strName, int32_t iAlarmInputType,
                         int32_t iAlarmInputNo, bool bState, int32_t iRelatedChanNo,
                         CTranscoderDevice* pDevice,
                         const std::map<int32_t, StoredEventSetting>& mapEvents)
    : CEntity(id),
      CTranscoderDeviceElement(pDevice),
      m_strName(strName),
      m_iAlarmInputType(iAlarmInputType),
      m_iAlarmInputNo(iAlarmInputNo),
      m_bState(bState),
      m_iRelatedChanNo(iRelatedChanNo),
      m_events(static_cast<int32_t>(id), mapEvents) {}

CAlarmInput::~CAlarmInput() = default;

void CAlarmInput::SetState(bool bState) {
  // An equal state returns early, so repeated reports post nothing; the sequence true, true, false
  // posts record 0 once and then record 1.
  if (m_bState.load() == bState) {
    return;
  }
  m_bState.store(bState);
  PostPlainRecord(bState ? kRecordStateOn : kRecordStateOff);
}

std::string CAlarmInput::GetName() const {
  std::lock_guard<std::mutex> lock(m_fieldLock);
  return m_strName;
}

int32_t CAlarmInput::GetAlarmInputType() const {
  std::lock_guard<std::mutex> lock(m_fieldLock);
  return m_iAlarmInputType;
}

int32_t CAlarmInput::GetAlarmInputNo() const {
  std::lock_guard<std::mutex> lock(m_fieldLock);
  return m_iAlarmInputNo;
}

void CAlarmInput::Update(const std::string& strName, int32_t iAlarmInputNo, int32_t iAlarmInputType,
                         int32_t iRelatedChanNo) {
  {
    std::lock_guard<std::mutex> lock(m_fieldLock);
    // Only name, number and type are compared. A call that differs only in |iRelatedChanNo|
    // returns here and writes no row.
    if (strName == m_strName && iAlarmInputNo == m_iAlarmInputNo &&
        iAlarmInputType == m_iAlarmInputType) {
      return;
    }
    m_strName = strName;
    m_iAlarmInputNo = iAlarmInputNo;
    m_iAlarmInputType = iAlarmInputType;
  }
  // The lock is already released here, so host threads reading the fields do not wait on the
  // database write or the post.
  AlarmInputSession::Update(strName, iAlarmInputType, iAlarmInputNo, iRelatedChanNo,
                            static_cast<int>(GetID()));
  Param struParam;
  struParam.AlarmInputID = GetID();
  struParam.Type = kRecordUpdated;
  struParam.Name = strName;
  struParam.AlarmInputType = iAlarmInputType;
  struParam.AlarmInputNo = iAlarmInputNo;
  // The posted record carries the related channel number fixed at construction.
  struParam.RelatedChanNo = m_iRelatedChanNo;
  PostNotify(struParam);
}

bool CAlarmInput::RefreshName() {
  const int32_t lUserID = GetDeviceUserID();
  // A user ID of -1 means the device is not logged in, so it is not asked.
  if (lUserID == -1) {
    SetPluginError(kErrorNotLoggedIn);
    return false;
  }
  // The type and the number are each read under their own brief lock.
  const int32_t iAlarmInputType = GetAlarmInputType();
  const int32_t iAlarmInputNo = GetAlarmInputNo();
  // Only the device's own inputs have a name there.
  if (iAlarmInputType != 0 && iAlarmInputType != 1) {
    SetPluginError(kErrorEntityRemoved);
    return false;
  }
  AlarmInputConfig struConfig{};
  uint32_t dwReturned = 0;
  // DNK_GetConfig returns 0 on failure. Its last error is kept under the SDK module, and the
  // stored name stays as it was.
  if (DNK_GetConfig(lUserID, kCmdGetAlarmInputConfig, iAlarmInputNo, &struConfig,
                    sizeof(struConfig), &dwReturned) == 0) {
    SetPluginError(DNK_GetLastError(), kErrorModuleSdk);
    return false;
  }
  // A name left empty on the device falls back to numbering: type 0 with number 2 gives "A3", and
  // type 1 with number 33 gives "D2".
  const std::string strName = AlarmInputNameOf(struConfig, iAlarmInputType, iAlarmInputNo);
  {
    std::lock_guard<std::mutex> lock(m_fieldLock);
    // An unchanged name returns true without writing the row.
    if (strName == m_strName) {
      return true;
    }
    m_strName = strName;
  }
  AlarmInputSession::UpdateName(strName, static_cast<int>(GetID()));
  return true;
}

void CAlarmInput::GetAlarmInputInfo(vorlan::AlarmInputRecord& struOut) const {
  DeviceValues struDevice;
  // When no device is attached, the record's device fields keep their defaults.
  const bool bAttached = GetDeviceValues(struDevice);
  vorlan::AlarmInputRecord struRecord;  // its defaults describe an input without device
  struRecord.PluginName = kPluginName;
  if (bAttached) {
    struRecord.DeviceID = struDevice.DeviceID;
    struRecord.DeviceUserID = struDevice.UserID;
    struRecord.DeviceName = struDevice.Name;
    struRecord.DeviceType = struDevice.DeviceType;
    struRecord.DeviceFlag = struDevice.Flag;
    struRecord.DeviceSerialNo = struDevice.SerialNo;
    struRecord.DeviceLoginIP = struDevice.LoginIP;
    struRecord.DeviceLoginPort = struDevice.LoginPort;
    struRecord.ChannelNo = -1;
    struRecord.DeviceLoginParam = struDevice.LoginParam;
  }
  // The ID needs no lock; name, type and number are copied together under one lock, so they match
  // each other.
  struRecord.AlarmInputID = GetID();
  {
    std::lock_guard<std::mutex> lock(m_fieldLock);
    struRecord.AlarmInputType = m_iAlarmInputType;
    struRecord.AlarmInputNo = m_iAlarmInputNo;
    struRecord.Name = m_strName;
  }
  struRecord.State = m_bState.load();
  struRecord.RelatedChanNo = m_iRelatedChanNo;
  struRecord.AlarmInputDeviceFlag = struDevice.Flag;
  // The record is built locally and assigned once at the end.
  struOut = struRecord;
}

bool CAlarmInput::GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const {
  // Only event type 0 is answered; any other type returns false.
  return m_events.GetEventConfig(struOut, iEventType);
}

bool CAlarmInput::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  return m_events.SetEventConfig(iEventType, struSetting);
}

void CAlarmInput::Invalidate() {
  // The base invalidation comes first, and then the removal record goes to the observers.
  CEntity::Invalidate();
  PostPlainRecord(kRecordRemoved);
}

void CAlarmInput::PostPlainRecord(int32_t iType) {
  Param struParam;
  // Only the ID and the type are set; every other field keeps Param's defaults.
  struParam.AlarmInputID = GetID();
  struParam.Type = iType;
  PostNotify(struParam);
}

Corelib::CScopedRefptr<CAlarmInput> CreateAlarmInput(vorlan::ID id, CTranscoderDevice* pDevice,
                                                     const std::string& strName,
                                                     int32_t iAlarmInputNo, int32_t iAlarmInputType,
                                                     int32_t iRelatedChanNo, int32_t iEventID) {
  const int32_t iID = static_cast<int32_t>(id);
  // The input row is written first, and its event row follows under |iEventID|.
  AlarmInputSession::Insert(AlarmInputInfo(iID, CTranscoderDeviceElement::DeviceIDOf(pDevice),
                                           strName, iAlarmInputType, iAlarmInputNo,
                                           iRelatedChanNo));

  AlarmInputEventInfo struEvent;
  struEvent.ID = iEventID;
  struEvent.AlarmInputID = iID;
  struEvent.EventType = CAlarmInputEvent::kEventType;
  struEvent.TriggerAlarmSound = true;
  struEvent.TriggerSendEmail = true;
  struEvent.TriggerEMap = true;
  struEvent.TriggerVideo = true;
  struEvent.TriggerTVWall = true;
  struEvent.AlarmSoundID = kDefaultAlarmInputEventSoundID;
  AlarmInputEventSession::Insert({struEvent});

  // The map holds exactly one entry, built from the row just inserted. A later SetEventConfig
  // therefore updates row |iEventID|.
  std::map<int32_t, StoredEventSetting> mapEvents;
  mapEvents[CAlarmInputEvent::kEventType] = MakeStoredEventSetting(struEvent);
  // Every new input starts with its state off.
  return Corelib::CScopedRefptr<CAlarmInput>(new CAlarmInput(
      id, strName, iAlarmInputType, iAlarmInputNo, false, iRelatedChanNo, pDevice, mapEvents));
}

}  // namespace TranscoderDevicePlugin
