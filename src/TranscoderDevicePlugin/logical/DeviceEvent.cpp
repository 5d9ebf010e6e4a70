/*
 * Keeps one device's linkage settings in a map keyed by event type and writes changed entries back
 * as DeviceEvent rows. Both accessors check the type range first and then that the map holds the
 * type, so a type missing from the map is never added.
 */
#include "DeviceEvent.h"

#include "DatabaseSession/DeviceEventInfo.h"
#include "DatabaseSession/DeviceEventSession.h"

namespace TranscoderDevicePlugin {

CDeviceEvent::CDeviceEvent(int32_t iDeviceID,
                           const std::map<int32_t, StoredEventSetting>& mapEvents)
    : m_iDeviceID(iDeviceID), m_mapEvents(mapEvents) {}

CDeviceEvent::~CDeviceEvent() = default;

bool CDeviceEvent::IsDeviceEventType(int iEventType) {
  return (iEventType >= 20 && iEventType <= 29) || iEventType == 36;
}

bool CDeviceEvent::GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const {
  if (!IsDeviceEventType(iEventType)) {
    return false;
  }
  auto it = m_mapEvents.find(iEventType);
  if (it == m_mapEvents.end()) {
    return false;
  }
  struOut = it->second.Setting;
  return true;
}

bool CDeviceEvent::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  if (!IsDeviceEventType(iEventType)) {
    return false;
  }
  auto it = m_mapEvents.find(iEventType);
  if (it == m_mapEvents.end()) {
    return false;
  }
  StoredEventSetting& struEntry = it->second;
  vorlan::EventSetting& struHeld = struEntry.Setting;
  // An identical sound flag, e-mail flag and sound ID counts as success and writes no row; no
  // other field of struSetting is ever stored.
  if (struHeld.TriggerAlarmSound == struSetting.TriggerAlarmSound &&
      struHeld.TriggerSendEmail == struSetting.TriggerSendEmail &&
      struHeld.AlarmSoundID == struSetting.AlarmSoundID) {
    return true;
  }
  struHeld.TriggerAlarmSound = struSetting.TriggerAlarmSound;
  struHeld.TriggerSendEmail = struSetting.TriggerSendEmail;
  struHeld.AlarmSoundID = struSetting.AlarmSoundID;
  // The row carries the entry's stored RowID and this device's ID, and nonzero flags become true.
  // Update's result is not checked, so true follows once the map holds the change.
  DeviceEventInfo struRow;
  struRow.ID = struEntry.RowID;
  struRow.DeviceID = m_iDeviceID;
  struRow.EventType = iEventType;
  struRow.TriggerAlarmSound = struHeld.TriggerAlarmSound != 0;
  struRow.TriggerSendEmail = struHeld.TriggerSendEmail != 0;
  struRow.AlarmSoundID = struHeld.AlarmSoundID;
  DeviceEventSession::Update(struRow);
  return true;
}

}  // namespace TranscoderDevicePlugin
