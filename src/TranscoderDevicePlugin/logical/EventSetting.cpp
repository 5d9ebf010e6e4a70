/*
 * Copies a stored event row into the host's setting record, turning each boolean trigger into 1 or
 * 0 and keeping the row's ID beside it.
 */
#include "EventSetting.h"

namespace TranscoderDevicePlugin {

EventSetting MakeEventSetting(const AlarmInputEventInfo& struRow) {
  EventSetting struSetting;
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

EventSetting MakeEventSetting(const DeviceEventInfo& struRow) {
  EventSetting struSetting;
  struSetting.Setting.TriggerAlarmSound = struRow.TriggerAlarmSound ? 1 : 0;
  struSetting.Setting.AlarmSoundID = struRow.AlarmSoundID;
  // Camera, e-map, video and TV-wall fields are not set here and keep what EventSetting's
  // construction gives them.
  struSetting.Setting.TriggerSendEmail = struRow.TriggerSendEmail ? 1 : 0;
  struSetting.RowID = struRow.ID;
  return struSetting;
}

}  // namespace TranscoderDevicePlugin
