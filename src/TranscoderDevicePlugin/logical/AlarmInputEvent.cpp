/*
 * Holds one alarm input's event settings, keyed by event type, and answers only kEventType.
 * SetEventConfig changes the held copy and writes rows only where something differs. A change in
 * the triggers or the sound rewrites the event row. A change of camera inserts or updates the
 * trigger-camera row.
 */
#include "AlarmInputEvent.h"

#include "DatabaseSession/AlarmInputEventInfo.h"
#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputEventTriggerCameraSession.h"
#include "DatabaseSession/TriggerCameraInfo.h"

namespace TranscoderDevicePlugin {

namespace {

// CameraID is left out of this comparison because it is stored in a separate row.
bool SameTriggers(const vorlan::EventSetting& a, const vorlan::EventSetting& b) {
  return a.TriggerAlarmSound == b.TriggerAlarmSound && a.TriggerSendEmail == b.TriggerSendEmail &&
         a.TriggerEMap == b.TriggerEMap && a.TriggerVideo == b.TriggerVideo &&
         a.TriggerTVWall == b.TriggerTVWall && a.AlarmSoundID == b.AlarmSoundID;
}

}  // namespace

CAlarmInputEvent::CAlarmInputEvent(int32_t iAlarmInputID,
                                   const std::map<int32_t, StoredEventSetting>& mapEvents)
    : m_iAlarmInputID(iAlarmInputID), m_mapEvents(mapEvents) {}

CAlarmInputEvent::~CAlarmInputEvent() = default;

bool CAlarmInputEvent::GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const {
  // Any other event type, or a map without this type, returns false and leaves |struOut|
  // unchanged.
  if (iEventType != kEventType) {
    return false;
  }
  auto it = m_mapEvents.find(kEventType);
  if (it == m_mapEvents.end()) {
    return false;
  }
  struOut = it->second.Setting;
  return true;
}

bool CAlarmInputEvent::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  if (iEventType != kEventType) {
    return false;
  }
  auto it = m_mapEvents.find(kEventType);
  // Without an entry there is no row ID to write, so nothing is stored.
  if (it == m_mapEvents.end()) {
    return false;
  }
  StoredEventSetting& struEntry = it->second;
  vorlan::EventSetting& struHeld = struEntry.Setting;

  // The held copy is updated before the row is built, so the row is written from the held values
  // under the entry's row ID.
  if (!SameTriggers(struHeld, struSetting)) {
    struHeld.TriggerAlarmSound = struSetting.TriggerAlarmSound;
    struHeld.TriggerSendEmail = struSetting.TriggerSendEmail;
    struHeld.TriggerEMap = struSetting.TriggerEMap;
    struHeld.TriggerVideo = struSetting.TriggerVideo;
    struHeld.TriggerTVWall = struSetting.TriggerTVWall;
    struHeld.AlarmSoundID = struSetting.AlarmSoundID;
    AlarmInputEventInfo struRow;
    struRow.ID = struEntry.RowID;
    struRow.AlarmInputID = m_iAlarmInputID;
    struRow.EventType = kEventType;
    // Non-zero trigger values become true in the row.
    struRow.TriggerAlarmSound = struHeld.TriggerAlarmSound != 0;
    struRow.TriggerSendEmail = struHeld.TriggerSendEmail != 0;
    struRow.TriggerEMap = struHeld.TriggerEMap != 0;
    struRow.TriggerVideo = struHeld.TriggerVideo != 0;
    struRow.TriggerTVWall = struHeld.TriggerTVWall != 0;
    struRow.AlarmSoundID = struHeld.AlarmSoundID;
    AlarmInputEventSession::Update(struRow);
  }

  // A held camera of -1 with a new value of 7 inserts a row; 7 changed to 9, or 7 changed to -1,
  // updates the existing row.
  if (struSetting.CameraID != struHeld.CameraID) {
    const bool bHadCamera = struHeld.CameraID != -1;
    struHeld.CameraID = struSetting.CameraID;
    TriggerCameraInfo struCamera;
    struCamera.AlarmInputEventID = struEntry.RowID;
    struCamera.CameraID = struHeld.CameraID;
    // The camera's row exists only once a camera was set.
    if (bHadCamera) {
      AlarmInputEventTriggerCameraSession::Update(struCamera);
    } else {
      AlarmInputEventTriggerCameraSession::Insert(struCamera);
    }
  }
  // Returns true even when nothing changed; the session writes report no result here.
  return true;
}

}  // namespace TranscoderDevicePlugin
