// The device's event settings: accepted event types and what a change writes.

#include "DatabaseSession/DeviceEventInfo.h"
#include "DatabaseSession/DeviceEventSession.h"
#include "DomainTestSupport.h"
#include "logical/DeviceEvent.h"
#include "logical/StoredEventSetting.h"

namespace TranscoderDevicePlugin {
namespace {

// Device 3 with a stored setting for every event type of a device, and one for type 30
// that a device does not accept; row IDs are 100 + type.
std::map<int32_t, StoredEventSetting> StoredSettings() {
  std::map<int32_t, StoredEventSetting> mapEvents;
  for (int32_t iType : {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 36}) {
    DeviceEventInfo struRow;
    // Row ID is 100 plus the type, for example 136 for type 36, which DeviceEventRowTest queries.
    // The sound ID equals the type, so each answer shows which setting it came from.
    struRow.ID = 100 + iType;
    struRow.DeviceID = 3;
    struRow.EventType = iType;
    struRow.TriggerAlarmSound = true;
    struRow.AlarmSoundID = iType;
    mapEvents[iType] = MakeStoredEventSetting(struRow);
  }
  return mapEvents;
}

TEST(DeviceEventTest, AcceptsEventTypes20To29And36) {
  CDeviceEvent events(3, StoredSettings());
  // Types 15 to 40 cover both sides of the accepted set. Types 20 to 29 and 36 answer with their
  // stored setting; type 30 is stored but refused, by get and by set alike.
  for (int iType = 15; iType <= 40; ++iType) {
    const bool bAccepted = (iType >= 20 && iType <= 29) || iType == 36;
    vorlan::EventSetting struSetting;
    EXPECT_EQ(events.GetEventConfig(struSetting, iType), bAccepted) << iType;
    if (bAccepted) {
      EXPECT_EQ(struSetting.AlarmSoundID, iType);
      EXPECT_EQ(struSetting.TriggerAlarmSound, 1);
    }
  }
  vorlan::EventSetting struAny;
  EXPECT_FALSE(events.SetEventConfig(30, struAny));
}

TEST(DeviceEventTest, MissingSettingIsNotAnswered) {
  // Nothing is stored, so type 36, although accepted, has nothing to answer, and both get and set
  // fail.
  CDeviceEvent events(3, {});
  vorlan::EventSetting struSetting;
  EXPECT_FALSE(events.GetEventConfig(struSetting, 36));
  EXPECT_FALSE(events.SetEventConfig(36, struSetting));
}

class DeviceEventRowTest : public DomainTest::CDatabaseTest {
 protected:
  std::vector<std::string> Row() const {
    return QueryTexts(
        "SELECT EventType || ',' || TriggerAlarmSound || TriggerSendEmail || ',' || "
        "AlarmSoundID FROM DeviceEvent WHERE ID = 136");
  }
};

TEST_F(DeviceEventRowTest, OnlyAChangedSoundOrEmailIsWritten) {
  DeviceEventInfo struRow;
  struRow.ID = 136;
  struRow.DeviceID = 3;
  struRow.EventType = 36;
  struRow.AlarmSoundID = 99;  // differs from the held setting, so a write shows
  ASSERT_TRUE(DeviceEventSession::Insert({struRow}));
  CDeviceEvent events(3, StoredSettings());

  vorlan::EventSetting struSetting;
  ASSERT_TRUE(events.GetEventConfig(struSetting, 36));
  struSetting.TriggerEMap = 1;  // not a device setting
  struSetting.CameraID = 5;
  EXPECT_TRUE(events.SetEventConfig(36, struSetting));
  // TriggerEMap and CameraID are not device settings, so nothing changes and the row keeps its
  // inserted flags 00 and sound 99.
  EXPECT_EQ(Row(), (std::vector<std::string>{"36,00,99"}));

  struSetting.TriggerSendEmail = 1;
  struSetting.AlarmSoundID = 2;
  // The changed email flag and sound write the row from the held setting: TriggerAlarmSound 1 and
  // TriggerSendEmail 1 give 11, with sound 2.
  EXPECT_TRUE(events.SetEventConfig(36, struSetting));
  EXPECT_EQ(Row(), (std::vector<std::string>{"36,11,2"}));
  vorlan::EventSetting struHeld;
  ASSERT_TRUE(events.GetEventConfig(struHeld, 36));
  EXPECT_EQ(struHeld.TriggerSendEmail, 1);
  EXPECT_EQ(struHeld.AlarmSoundID, 2);
  // TriggerEMap is not kept, so the held value stays 0.
  EXPECT_EQ(struHeld.TriggerEMap, 0);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
