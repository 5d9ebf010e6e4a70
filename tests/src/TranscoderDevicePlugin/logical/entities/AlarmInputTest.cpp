// Alarm inputs: creation, state and update records, name refresh, records for the host,
// event settings, and the host delegate.

#include <Corelib/Error.h>
#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractAlarmInputObserver.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "DatabaseSession/AlarmInputEventInfo.h"
#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputSession.h"
#include "DomainTestSupport.h"
#include "logical/AlarmInput.h"
#include "logical/AlarmInputConfig.h"
#include "logical/AlarmInputDelegate.h"

namespace TranscoderDevicePlugin {
namespace {

using Corelib::CScopedRefptr;
using Param = vorlan::IAbstractAlarmInputObserver::Param;
using DomainTest::WaitNotifyIdle;

// Drives a CAlarmInput through its public methods against a temporary database, and checks both
// the rows it writes and the records it posts to observers. CObserver keeps every Param handed to
// UpdateAlarmInputState in a thread-safe log. Records() waits for the notify loop to go idle
// before it reads that log. The fixture builds input 40 with one stored setting for event type 0
// and attaches the observer; TearDown drains the loop again before detaching it.
// AlarmInputEventRowTest adds the AlarmInputEvent row behind that setting, so that writes of the
// setting can be seen in the database.
class CObserver final : public vorlan::IAbstractAlarmInputObserver {
 public:
  void UpdateAlarmInputState(const Param& struParam) override { m_log.Add(struParam); }
  std::vector<Param> Records() const { return m_log.Records(); }

 private:
  DomainTest::CRecordLog<Param> m_log;
};

// Checks every field of one posted record. The ID is fixed at 40 because every record in these
// tests comes from the single input that SetUp builds.
void ExpectRecord(const Param& struParam, int32_t iType, const std::string& strName,
                  int32_t iAlarmInputType, int32_t iAlarmInputNo, int32_t iRelatedChanNo) {
  EXPECT_EQ(struParam.AlarmInputID, 40u);
  EXPECT_EQ(struParam.Type, iType);
  EXPECT_EQ(struParam.Name, strName);
  EXPECT_EQ(struParam.AlarmInputType, iAlarmInputType);
  EXPECT_EQ(struParam.AlarmInputNo, iAlarmInputNo);
  EXPECT_EQ(struParam.RelatedChanNo, iRelatedChanNo);
}

class AlarmInputTest : public DomainTest::CDatabaseTest {
 protected:
  // Input 40 of no device: "A3", type 0, number 2, related channel 9, event row 70.
  void SetUp() override {
    DomainTest::CDatabaseTest::SetUp();
    StoredEventSetting struEvent;
    struEvent.Setting.TriggerAlarmSound = 1;
    struEvent.Setting.AlarmSoundID = 4;
    struEvent.RowID = 70;
    // ID 40, name "A3", type 0, number 2, a false flag, related channel 9, no device, and event
    // type 0 mapped to the stored setting with sound 4 and row 70.
    m_srInput = new CAlarmInput(40, "A3", 0, 2, false, 9, nullptr, {{0, struEvent}});
    m_srInput->AddObserver(&m_observer);
  }
  void TearDown() override {
    // Queued notifications are delivered before the observer is detached; the observer is a
    // fixture member and is destroyed along with the fixture.
    WaitNotifyIdle();
    m_srInput->RemoveObserverSync(&m_observer);
    m_srInput.reset();
    DomainTest::CDatabaseTest::TearDown();
  }

  std::vector<Param> Records() {
    WaitNotifyIdle();
    return m_observer.Records();
  }

  CObserver m_observer;
  CScopedRefptr<CAlarmInput> m_srInput;
};

TEST_F(AlarmInputTest, CreationStoresTheInputAndOneDefaultEvent) {
  AlarmInputEventInfo struOther;
  struOther.ID = 7;
  struOther.AlarmInputID = 1;
  // A row of another input takes ID 7, so GetMaxID()+1 is 8, which is the ID the second query
  // expects for the new input's default event.
  ASSERT_TRUE(AlarmInputEventSession::Insert({struOther}));

  auto srCreated =
      CreateAlarmInput(41, nullptr, "A1", 0, 0, -1, AlarmInputEventSession::GetMaxID() + 1);

  // With no device, the stored TranscoderDeviceID is -1. Each row comes back as one comma-joined
  // text.
  EXPECT_EQ(QueryTexts("SELECT ID || ',' || TranscoderDeviceID || ',' || Name || ',' || "
                       "AlarmInputType || ',' || AlarmInputNo || ',' || RelatedChanNo "
                       "FROM AlarmInput"),
            (std::vector<std::string>{"41,-1,A1,0,0,-1"}));
  // The five trigger flags are joined without separators, so "11111" means all five start on; the
  // default sound ID is 4.
  EXPECT_EQ(QueryTexts("SELECT ID || ',' || EventType || ',' || TriggerAlarmSound || "
                       "TriggerSendEmail || TriggerEMap || TriggerVideo || TriggerTVWall || "
                       "',' || AlarmSoundID FROM AlarmInputEvent WHERE AlarmInputID = 41"),
            (std::vector<std::string>{"8,0,11111,4"}));

  EXPECT_EQ(srCreated->GetName(), "A1");
  EXPECT_FALSE(srCreated->GetState());
  vorlan::EventSetting struSetting;
  ASSERT_TRUE(srCreated->GetEventConfig(struSetting, 0));
  EXPECT_EQ(struSetting.TriggerAlarmSound + struSetting.TriggerSendEmail + struSetting.TriggerEMap +
                struSetting.TriggerVideo + struSetting.TriggerTVWall,
            5);
  EXPECT_EQ(struSetting.AlarmSoundID, 4);
  // The default setting of a new input carries no camera, which is reported as -1.
  EXPECT_EQ(struSetting.CameraID, -1);
}

TEST_F(AlarmInputTest, StateChangesPostOneRecordEach) {
  // The input starts inactive, so this first false changes nothing. Only the first true and the
  // last false are changes, which gives two records, type 0 and then type 1. Neither carries a
  // name, and the numbers read 0, -1 and -1.
  m_srInput->SetState(false);
  m_srInput->SetState(true);
  m_srInput->SetState(true);
  EXPECT_TRUE(m_srInput->GetState());
  m_srInput->SetState(false);

  const auto vecRecords = Records();
  ASSERT_EQ(vecRecords.size(), 2u);
  ExpectRecord(vecRecords[0], 0, "", 0, -1, -1);
  ExpectRecord(vecRecords[1], 1, "", 0, -1, -1);
}

TEST_F(AlarmInputTest, UpdateWritesAndPostsOnlyChanges) {
  // Row 40 has to exist for Update to have something to write. It starts as name A3, type 0,
  // number 2 and related channel 9.
  ASSERT_TRUE(AlarmInputSession::Insert(AlarmInputInfo(40, 1, "A3", 0, 2, 9)));
  const std::string strRow =
      "SELECT Name || ',' || AlarmInputType || ',' || AlarmInputNo || ',' || RelatedChanNo "
      "FROM AlarmInput WHERE ID = 40";

  // Update takes the name, number, type and related channel. Name, number and type match what is
  // held, so although the related channel differs (5 against 9), nothing is written and nothing is
  // posted.
  m_srInput->Update("A3", 2, 0, 5);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(QueryTexts(strRow), (std::vector<std::string>{"A3,0,2,9"}));

  // The type change writes the whole row, including related channel 5. Yet the held related
  // channel and the posted record keep 9.
  m_srInput->Update("A3", 2, 1, 5);
  EXPECT_EQ(m_srInput->GetAlarmInputType(), 1);
  EXPECT_EQ(QueryTexts(strRow), (std::vector<std::string>{"A3,1,2,5"}));
  auto vecRecords = Records();
  ASSERT_EQ(vecRecords.size(), 1u);
  // Type 2 is the code of an update record, which carries the held name and numbers.
  ExpectRecord(vecRecords[0], 2, "A3", 1, 2, 9);

  // Name and number change together and post a single further record carrying both.
  m_srInput->Update("D4", 35, 1, 5);
  vecRecords = Records();
  ASSERT_EQ(vecRecords.size(), 2u);
  ExpectRecord(vecRecords[1], 2, "D4", 1, 35, 9);
  EXPECT_EQ(m_srInput->GetName(), "D4");
  EXPECT_EQ(m_srInput->GetAlarmInputNo(), 35);
  EXPECT_EQ(m_srInput->GetRelatedChanNo(), 9);
}

// Host threads read the input while the device updates it on the GUI thread.
TEST_F(AlarmInputTest, ReadsOnAnotherThreadDuringUpdatesAreWhole) {
  std::atomic<bool> bDone{false};
  std::atomic<int> nTorn{0};
  // Any pairing other than the two that are written counts as torn, for example the long name with
  // number 2.
  std::thread reader([&] {
    while (!bDone.load()) {
      vorlan::AlarmInputRecord struRecord;
      m_srInput->GetAlarmInputInfo(struRecord);
      const bool bFirst = struRecord.Name == "A3" && struRecord.AlarmInputNo == 2;
      const bool bSecond =
          struRecord.Name == "an input with a rather long name" && struRecord.AlarmInputNo == 7;
      if (!bFirst && !bSecond) {
        ++nTorn;
      }
    }
  });
  // Each of the 40 updates differs from the one before it, starting with a long name against A3,
  // so each posts a record and 40 are expected.
  for (int i = 1; i <= 40; ++i) {
    if (i % 2 != 0) {
      m_srInput->Update("an input with a rather long name", 7, 0, 9);
    } else {
      m_srInput->Update("A3", 2, 0, 9);
    }
  }
  bDone = true;
  reader.join();
  EXPECT_EQ(nTorn.load(), 0);
  EXPECT_EQ(Records().size(), 40u);
}

TEST_F(AlarmInputTest, InvalidatePostsTheRemovalRecord) {
  // Invalidate posts a single record of type 1000 with the same empty fields as a state record.
  m_srInput->Invalidate();
  EXPECT_FALSE(m_srInput->IsValid());
  const auto vecRecords = Records();
  ASSERT_EQ(vecRecords.size(), 1u);
  ExpectRecord(vecRecords[0], 1000, "", 0, -1, -1);
}

TEST_F(AlarmInputTest, RefreshNameWithoutLoginFails) {
  // The last error is cleared, so the code read afterwards can only come from RefreshName. With no
  // device, RefreshName fails with module 0, code 113, and the held name stays "A3".
  Corelib::Error::SetLastError(Corelib::ErrorCode{});
  EXPECT_FALSE(m_srInput->RefreshName());
  const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
  EXPECT_EQ(struError.dwModule, 0u);
  EXPECT_EQ(struError.dwCode, 113u);
  EXPECT_EQ(m_srInput->GetName(), "A3");
}

TEST(AlarmInputNameTest, NameFromTheDeviceOrTheDefault) {
  struct Case {
    const char* pszStored;
    int32_t iType;
    int32_t iNo;
    std::string strExpected;
  };
  const std::string str32(32, 'x');
  // A stored name is used as it is. An empty one falls back to a letter and a 1-based number: type
  // 0 gives A plus number+1 (15 becomes A16), and type 1 gives D plus number-31 (40 becomes D9). A
  // 32-character stored name comes back whole.
  const Case cases[] = {
      {"Front door", 0, 3, "Front door"},
      {"", 0, 0, "A1"},
      {"", 0, 15, "A16"},
      {"", 1, 32, "D1"},
      {"", 1, 40, "D9"},
      {str32.c_str(), 1, 33, str32},
  };
  for (const Case& c : cases) {
    // Value-initialised, so the bytes after the copied text stay zero; memcpy copies the text
    // without its terminator.
    AlarmInputConfig struConfig{};
    memcpy(struConfig.szName, c.pszStored, strlen(c.pszStored));
    EXPECT_EQ(AlarmInputNameOf(struConfig, c.iType, c.iNo), c.strExpected) << c.pszStored;
  }
}

TEST_F(AlarmInputTest, RecordWithoutDeviceCarriesTheNoDeviceValues) {
  m_srInput->SetState(true);
  vorlan::AlarmInputRecord struRecord;
  // The stale name shows that GetAlarmInputInfo overwrites the field; here it is overwritten with
  // an empty name, since there is no device.
  struRecord.DeviceName = "stale";
  m_srInput->GetAlarmInputInfo(struRecord);

  EXPECT_EQ(struRecord.PluginName, "TranscoderDevicePlugin");
  EXPECT_EQ(struRecord.DeviceID, -1);
  EXPECT_EQ(struRecord.DeviceUserID, -1);
  EXPECT_EQ(struRecord.DeviceName, "");
  // Without a device the record still reports category 8, subcategory 1 and channel 1, whereas the
  // delegate below reports category -1 and channel -1.
  EXPECT_EQ(struRecord.DeviceCategory, 8);
  EXPECT_EQ(struRecord.DeviceSubCategory, 1);
  EXPECT_EQ(struRecord.DeviceType, -1);
  EXPECT_EQ(struRecord.DeviceFlag, 0);
  EXPECT_EQ(struRecord.DeviceLoginPort, 0);
  EXPECT_EQ(struRecord.ChannelNo, 1);
  EXPECT_EQ(struRecord.AlarmInputID, 40u);
  EXPECT_EQ(struRecord.AlarmInputType, 0);
  EXPECT_EQ(struRecord.AlarmInputNo, 2);
  EXPECT_EQ(struRecord.Name, "A3");
  EXPECT_TRUE(struRecord.State);
  EXPECT_EQ(struRecord.RelatedChanNo, 9);
}

TEST_F(AlarmInputTest, OnlyEventTypeZeroExists) {
  vorlan::EventSetting struSetting;
  struSetting.AlarmSoundID = 77;
  // A failed get leaves its output untouched, so AlarmSoundID stays 77.
  EXPECT_FALSE(m_srInput->GetEventConfig(struSetting, 1));
  EXPECT_EQ(struSetting.AlarmSoundID, 77);
  // The set for type 1 fails as well, and the get for type 0 that follows still shows the held
  // sound 4.
  EXPECT_FALSE(m_srInput->SetEventConfig(1, struSetting));
  EXPECT_TRUE(m_srInput->GetEventConfig(struSetting, 0));
  EXPECT_EQ(struSetting.AlarmSoundID, 4);
}

class AlarmInputEventRowTest : public AlarmInputTest {
 protected:
  void SetUp() override {
    AlarmInputTest::SetUp();
    // The row behind the held setting, with a sound ID the entity does not hold, so that a
    // write of the event row shows.
    AlarmInputEventInfo struRow;
    struRow.ID = 70;
    struRow.AlarmInputID = 40;
    struRow.AlarmSoundID = 99;
    ASSERT_TRUE(AlarmInputEventSession::Insert({struRow}));
  }
  std::vector<std::string> CameraRows() const {
    return QueryTexts(
        "SELECT AlarmInputEventID || ',' || CameraID FROM AlarmInputEventTriggerCamera");
  }
  std::vector<std::string> EventRow() const {
    return QueryTexts(
        "SELECT TriggerAlarmSound || TriggerSendEmail || TriggerEMap || TriggerVideo || "
        "TriggerTVWall || ',' || AlarmSoundID FROM AlarmInputEvent WHERE ID = 70");
  }
  // Returns the setting held for event type 0 and fails the test if there is none.
  vorlan::EventSetting Held() const {
    vorlan::EventSetting struSetting;
    EXPECT_TRUE(m_srInput->GetEventConfig(struSetting, 0));
    return struSetting;
  }
};

TEST_F(AlarmInputEventRowTest, NewCameraAloneWritesOnlyTheTriggerCameraRow) {
  vorlan::EventSetting struSetting = Held();
  // A camera change alone writes only AlarmInputEventTriggerCamera. The event row keeps its
  // inserted flags 00000 and sound 99, even though the held setting has TriggerAlarmSound 1.
  struSetting.CameraID = 300;
  EXPECT_TRUE(m_srInput->SetEventConfig(0, struSetting));
  EXPECT_EQ(CameraRows(), (std::vector<std::string>{"70,300"}));

  struSetting.CameraID = 301;
  // A new camera replaces the old camera's row instead of adding a second one.
  EXPECT_TRUE(m_srInput->SetEventConfig(0, struSetting));
  EXPECT_EQ(CameraRows(), (std::vector<std::string>{"70,301"}));

  // Setting the same camera again leaves the single row as it is.
  EXPECT_TRUE(m_srInput->SetEventConfig(0, struSetting));
  EXPECT_EQ(CameraRows(), (std::vector<std::string>{"70,301"}));
  EXPECT_EQ(EventRow(), (std::vector<std::string>{"00000,99"}));
  EXPECT_EQ(Held().CameraID, 301);
}

TEST_F(AlarmInputEventRowTest, ChangedTriggersWriteTheEventRow) {
  vorlan::EventSetting struSetting = Held();
  struSetting.TriggerVideo = 1;
  struSetting.AlarmSoundID = 6;
  struSetting.Flag = 1;  // not part of the stored setting
  EXPECT_TRUE(m_srInput->SetEventConfig(0, struSetting));

  // The event row is written from the whole held setting: TriggerAlarmSound 1 from SetUp plus
  // TriggerVideo 1 give 10010, with sound 6. The camera is unchanged, so no camera row is added.
  EXPECT_EQ(EventRow(), (std::vector<std::string>{"10010,6"}));
  EXPECT_TRUE(CameraRows().empty());
  const vorlan::EventSetting struHeld = Held();
  EXPECT_EQ(struHeld.TriggerVideo, 1);
  EXPECT_EQ(struHeld.AlarmSoundID, 6);
  // Flag is not stored, so the held setting still reports 0.
  EXPECT_EQ(struHeld.Flag, 0);
}

TEST_F(AlarmInputTest, DelegateForwardsToTheInput) {
  // The delegate reads through the input it holds. With no device it reports ID -1 and category
  // -1, and GetEventConfig refuses a null output.
  CAlarmInputDelegate delegate(m_srInput);
  EXPECT_EQ(delegate.GetPluginName(), "TranscoderDevicePlugin");
  EXPECT_FALSE(delegate.IsLocalDevice());
  EXPECT_EQ(delegate.GetDeviceID(), -1);
  EXPECT_EQ(delegate.GetDeviceCategory(), -1);
  EXPECT_EQ(delegate.GetDeviceSubCategory(), 1);
  EXPECT_FALSE(delegate.GetDeviceFlag());
  EXPECT_EQ(delegate.GetChannelNo(), -1);
  EXPECT_EQ(delegate.GetDeviceRemark(), "");
  EXPECT_EQ(delegate.GetID(), 40u);
  EXPECT_EQ(delegate.GetAlarmInputNo(), 2);
  EXPECT_EQ(delegate.GetName(), "A3");
  EXPECT_EQ(delegate.GetRelatedChanNo(), 9);
  EXPECT_EQ(delegate.GetAlarmInputInfo().AlarmInputID, 40u);
  EXPECT_FALSE(delegate.GetEventConfig(nullptr, 0));
  vorlan::EventSetting struSetting;
  EXPECT_TRUE(delegate.GetEventConfig(&struSetting, 0));
  EXPECT_EQ(struSetting.AlarmSoundID, 4);

  // An observer attached through the delegate receives the input's state change as one record.
  CObserver second;
  EXPECT_TRUE(delegate.AddObserver(&second));
  m_srInput->SetState(true);
  // The record has to arrive before the observer is detached, or the count would be 0.
  WaitNotifyIdle();
  EXPECT_TRUE(delegate.RemoveObserverSync(&second));
  EXPECT_EQ(second.Records().size(), 1u);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
