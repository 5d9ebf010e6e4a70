/*
 * Builds the in-memory linkage setting of one event type from its stored row, keeping the row's ID
 * beside it. Each bool flag of the row becomes 1 or 0 in the host's record, and only the fields
 * listed here are taken from the row.
 */
#include "StoredEventSetting.h"

namespace TranscoderDevicePlugin {

StoredEventSetting MakeStoredEventSetting(const AlarmInputEventInfo& struRow) {
  StoredEventSetting struSetting;
  struSetting.Setting.TriggerAlarmSound = struRow.TriggerAlarmSound ? 1 : 0;
  struSetting.Setting.AlarmSoundID = struRow.AlarmSoundID;
  struSetting.Setting.TriggerSendEmail = struRow.TriggerSendEmail ? 1 : 0;
  struSetting.Setting.TriggerEMap = struRow.TriggerEMap ? 1 : 0;
  struSetting.Setting.TriggerVideo = struRow.TriggerVideo ? 1 : 0;
  struSetting.Setting.TriggerTVWall = struRow.TriggerTVWall ? 1 : 0;
  struSetting.Setting.CameraID = -1;
  struSetting.RowID = struRow.ID;
  return struSetting;
}

// A device event row has no EMap, video, TV-wall or camera field, so this overload sets only the
// sound, its ID, e-mail and the row ID.
StoredEventSetting MakeStoredEventSetting(const DeviceEventInfo& struRow) {
  StoredEventSetting struSetting;
  struSetting.Setting.TriggerAlarmSound = struRow.TriggerAlarmSound ? 1 : 0;
  struSetting.Setting.AlarmSoundID = struRow.AlarmSoundID;
  struSetting.Setting.TriggerSendEmail = struRow.TriggerSendEmail ? 1 : 0;
  struSetting.RowID = struRow.ID;
  return struSetting;
}

}  // namespace TranscoderDevicePlugin
