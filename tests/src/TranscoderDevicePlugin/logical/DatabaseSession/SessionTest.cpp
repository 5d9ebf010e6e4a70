// The shared connection and the stream-ID, alarm, event and guard sessions.

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Recordset.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputEventTriggerCameraSession.h"
#include "DatabaseSession/AlarmInputSession.h"
#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/DeviceEventSession.h"
#include "DatabaseSession/DeviceGuardSession.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/StorageErrors.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "PersistenceHome.h"

using namespace TranscoderDevicePlugin;

namespace {

class CSessionTest : public CDatabaseTest {};

TEST_F(CSessionTest, SharedConnectionUsesWriteAheadLogAndNormalSync) {
  Sqlite3DO::CSQLite3Recordset rs;
  ASSERT_TRUE(GetDBConnection()->Prepare("PRAGMA journal_mode", rs));
  // Write-ahead logging: readers are not blocked while a write is in progress.
  EXPECT_EQ(rs.GetString(0), "wal");
  ASSERT_TRUE(GetDBConnection()->Prepare("PRAGMA synchronous", rs));
  // synchronous 1 is NORMAL.
  EXPECT_EQ(rs.GetInt(0), 1);  // NORMAL
  ASSERT_TRUE(GetDBConnection()->Prepare("PRAGMA busy_timeout", rs));
  // A positive busy timeout makes a locked database wait instead of failing at once.
  EXPECT_GT(rs.GetInt(0), 0);
}

// The load's second connection only reads, each row once: its page cache is kept small, and
// a write through it is refused.
TEST_F(CSessionTest, ReadConnectionHasASmallPageCacheAndNeverWrites) {
  // Answers an owning pointer; a null one means the connection could not be opened.
  const std::unique_ptr<Sqlite3DO::CSQLite3Connection> upReader = OpenReadConnection();
  ASSERT_TRUE(upReader);
  Sqlite3DO::CSQLite3Recordset rs;
  ASSERT_TRUE(upReader->Prepare("PRAGMA cache_size", rs));
  // In SQLite a negative cache_size counts KiB, so -512 means 512 KiB.
  EXPECT_EQ(rs.GetInt(0), -512);  // KiB
  ASSERT_TRUE(upReader->Prepare("PRAGMA query_only", rs));
  // query_only 1 makes SQLite refuse every statement that writes.
  EXPECT_EQ(rs.GetInt(0), 1);
}

// A statement that waits for the lock of another program in vain (at the start, where waits
// are long) says why it failed.
TEST_F(CSessionTest, WriteThatFindsTheDatabaseLockedNamesTheLock) {
  // Shortens the wait to 50 ms so the test does not sit through the long startup wait.
  ASSERT_TRUE(ExecSQL("PRAGMA busy_timeout=50"));
  // Holds a lock on the file from outside the shared connection while it lives.
  testsupport::CSqliteFileLock lock(m_pHome->DatabasePath());
  // Collects the storage errors raised while it lives.
  CStorageErrorWatch watch;
  EXPECT_FALSE(DeviceGuardSession::Insert(true, 1));
  // rfind with position 0 is a prefix test. Code 5 is SQLite's SQLITE_BUSY.
  EXPECT_EQ(watch.FirstError().rfind("code 5: the database is locked by another program: ", 0), 0u)
      << watch.FirstError();
}

TEST_F(CSessionTest, EveryTableStartsAtIdOne) {
  // std::function wraps each static GetMaxID so that all five tables run through one loop.
  const std::pair<const char*, std::function<int()>> tables[] = {
      {"TranscoderDevice", &TranscoderDeviceSession::GetMaxID},
      {"TranscoderStreamIDInfo", &TranscoderStreamIDInfoSession::GetMaxID},
      {"AlarmInput", &AlarmInputSession::GetMaxID},
      {"AlarmInputEvent", &AlarmInputEventSession::GetMaxID},
      {"DeviceEvent", &DeviceEventSession::GetMaxID},
  };
  for (const auto& table : tables) {
    // An empty table answers 0, so the first ID handed out is 1.
    EXPECT_EQ(table.second(), 0) << table.first;
  }
}

// A data directory that does not exist: the shared connection stays closed and every
// session answers "nothing" without an exception.
TEST(CClosedSessionTest, ClosedConnectionAnswersNothingWithoutThrowing) {
  // A plain TEST with no database fixture, so the shared connection can be reopened on a bad
  // directory.
  CPersistenceHome home;
  // Points the data directory at a folder that does not exist; ReopenDBConnection then fails.
  setenv("VORLAN_HOME", (home.Dir() + "missing/").c_str(), 1);
  EXPECT_FALSE(ReopenDBConnection());
  EXPECT_FALSE(GetDBConnection()->IsOpen());

  // -1 tells a closed connection apart from an empty table, which answers 0.
  EXPECT_EQ(TranscoderDeviceSession::GetMaxID(), -1);
  EXPECT_EQ(AlarmInputEventSession::GetMaxID(), -1);
  EXPECT_FALSE(TranscoderDeviceSession::Insert(TranscoderDeviceInfo()));
  EXPECT_FALSE(CSessionTransaction().IsActive());
  std::vector<TranscoderDeviceInfo> vecDevices;
  TranscoderDeviceSession::Query(vecDevices);
  EXPECT_TRUE(vecDevices.empty());
  std::vector<StreamIDInfo> vecStreams;
  TranscoderStreamIDInfoSession::Query(vecStreams, 1);
  EXPECT_TRUE(vecStreams.empty());
  bool bGuard = true;
  EXPECT_FALSE(DeviceGuardSession::Query(bGuard, 1));
  // A failed Query leaves the flag as the caller set it.
  EXPECT_TRUE(bGuard);
  TriggerCameraInfo struCamera;
  EXPECT_FALSE(AlarmInputEventTriggerCameraSession::Query(struCamera, 1));
}

TEST_F(CSessionTest, StreamIdsRoundTripAndDelete) {
  ASSERT_TRUE(
      TranscoderStreamIDInfoSession::Insert(StreamIDInfo(1, 10, 100, 1, "Gate 'North'", "S1")));
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Insert(StreamIDInfo(2, 10, 101, 2, "Yard", "S2")));
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Insert(StreamIDInfo(3, 11, 100, 1, "Other", "S3")));
  EXPECT_EQ(TranscoderStreamIDInfoSession::GetMaxID(), 3);

  std::vector<StreamIDInfo> vecStreams;
  // Filters by device, so rows 1 and 2 come back in ID order.
  TranscoderStreamIDInfoSession::Query(vecStreams, 10);
  ASSERT_EQ(vecStreams.size(), 2u);
  EXPECT_EQ(vecStreams[0].ID, 1);
  EXPECT_EQ(vecStreams[0].TranscoderDeviceID, 10);
  EXPECT_EQ(vecStreams[0].CameraID, 100);
  EXPECT_EQ(vecStreams[0].StreamIDIndex, 1);
  EXPECT_STREQ(vecStreams[0].StreamIDName, "Gate 'North'");
  EXPECT_STREQ(vecStreams[0].StreamID, "S1");

  ASSERT_TRUE(TranscoderStreamIDInfoSession::UpdateStreamIDName("It's new", 2));
  EXPECT_EQ(Query("SELECT StreamIDName FROM TranscoderStreamIDInfo WHERE ID = 2"),
            std::vector<std::string>{"It's new"});

  ASSERT_TRUE(TranscoderStreamIDInfoSession::DeleteByCameraID(100));  // rows 1 and 3
  EXPECT_EQ(Query("SELECT ID FROM TranscoderStreamIDInfo"), std::vector<std::string>{"2"});
  // Removes row 2, the last one of device 10, leaving the table empty.
  ASSERT_TRUE(TranscoderStreamIDInfoSession::DeleteByDeviceID(10));
  EXPECT_TRUE(Query("SELECT ID FROM TranscoderStreamIDInfo").empty());
}

TEST_F(CSessionTest, StreamIdRecordCutsTextsToTheirWidths) {
  const StreamIDInfo struInfo(1, 2, 3, 4, std::string(120, 'n'), std::string(40, 's'));
  // The constructor cuts 120 characters to 99, leaving room for a terminator.
  EXPECT_EQ(std::string(struInfo.StreamIDName), std::string(99, 'n'));
  // The longest stream ID a device takes fills its field, without a terminator.
  EXPECT_EQ(TextOf(struInfo.StreamID), std::string(32, 's'));
  const StreamIDInfo struDefault;
  // A default record has ID -1 and StreamIDIndex 1.
  EXPECT_EQ(struDefault.ID, -1);
  EXPECT_EQ(struDefault.StreamIDIndex, 1);
}

TEST_F(CSessionTest, AlarmInputStoresAllValuesAndQuotesLiterally) {
  ASSERT_TRUE(AlarmInputSession::Insert(AlarmInputInfo(1, 5, "Door 'A'", 2, 3, 4)));
  EXPECT_EQ(Query("SELECT Name FROM AlarmInput"), std::vector<std::string>{"Door 'A'"});
  std::vector<AlarmInputInfo> vecInputs;
  AlarmInputSession::Query(vecInputs, 5);
  ASSERT_EQ(vecInputs.size(), 1u);
  EXPECT_EQ(vecInputs[0].ID, 1);
  EXPECT_EQ(vecInputs[0].TranscoderDeviceID, 5);
  EXPECT_STREQ(vecInputs[0].Name, "Door 'A'");
  EXPECT_EQ(vecInputs[0].AlarmInputType, 2);
  EXPECT_EQ(vecInputs[0].AlarmInputNo, 3);
  EXPECT_EQ(vecInputs[0].RelatedChanNo, 4);

  const std::string strHostile = "x'; DROP TABLE AlarmInput; --";
  // A hostile name must be stored literally, and the AlarmInput table must survive the statement.
  ASSERT_TRUE(AlarmInputSession::Update(strHostile, 7, 8, 9, 1));
  vecInputs.clear();
  AlarmInputSession::Query(vecInputs, 5);
  ASSERT_EQ(vecInputs.size(), 1u);
  EXPECT_STREQ(vecInputs[0].Name, strHostile.c_str());
  EXPECT_EQ(vecInputs[0].AlarmInputType, 7);
  EXPECT_EQ(vecInputs[0].RelatedChanNo, 9);

  ASSERT_TRUE(AlarmInputSession::UpdateName(std::string(70, 'q'), 1));
  vecInputs.clear();
  AlarmInputSession::Query(vecInputs, 5);
  ASSERT_EQ(vecInputs.size(), 1u);
  // 70 characters are cut to 63.
  EXPECT_EQ(std::string(vecInputs[0].Name), std::string(63, 'q'));

  ASSERT_TRUE(AlarmInputSession::Insert(AlarmInputInfo(2, 5, "B", 0, 1, 1)));
  ASSERT_TRUE(AlarmInputSession::Delete(1));
  EXPECT_EQ(Query("SELECT ID FROM AlarmInput"), std::vector<std::string>{"2"});
  ASSERT_TRUE(AlarmInputSession::DeleteByDeviceID(5));
  // After both deletes the table is empty, so the maximum ID is 0 again.
  EXPECT_EQ(AlarmInputSession::GetMaxID(), 0);
}

TEST_F(CSessionTest, AlarmInputEventsComeInEventTypeOrder) {
  AlarmInputEventInfo struLate;
  struLate.ID = 1;
  struLate.AlarmInputID = 9;
  struLate.EventType = 5;
  struLate.TriggerAlarmSound = true;
  struLate.TriggerTVWall = true;
  struLate.AlarmSoundID = 4;
  AlarmInputEventInfo struEarly = struLate;
  struEarly.ID = 2;
  struEarly.EventType = 0;
  struEarly.TriggerTVWall = false;
  struEarly.TriggerEMap = true;
  // The event of type 5 is inserted before the one of type 0.
  ASSERT_TRUE(AlarmInputEventSession::Insert({struLate, struEarly}));

  std::vector<AlarmInputEventInfo> vecEvents;
  AlarmInputEventSession::Query(vecEvents, 9);
  ASSERT_EQ(vecEvents.size(), 2u);
  // Query sorts by EventType, so ID 2 (type 0) comes first even though it was inserted second.
  EXPECT_EQ(vecEvents[0].ID, 2);
  EXPECT_TRUE(vecEvents[0].TriggerEMap);
  EXPECT_FALSE(vecEvents[0].TriggerTVWall);
  EXPECT_EQ(vecEvents[1].ID, 1);
  EXPECT_TRUE(vecEvents[1].TriggerAlarmSound);
  // Never set, so it keeps the record's default of false.
  EXPECT_FALSE(vecEvents[1].TriggerSendEmail);
  EXPECT_TRUE(vecEvents[1].TriggerTVWall);
  EXPECT_EQ(vecEvents[1].AlarmSoundID, 4);

  struLate.TriggerAlarmSound = false;
  struLate.AlarmSoundID = 7;
  ASSERT_TRUE(AlarmInputEventSession::Update(struLate));
  // The flag 0 and sound ID 7 concatenate to "07".
  EXPECT_EQ(Query("SELECT TriggerAlarmSound || AlarmSoundID FROM AlarmInputEvent WHERE ID = 1"),
            std::vector<std::string>{"07"});
  ASSERT_TRUE(AlarmInputEventSession::Delete(1));
  // With ID 1 deleted, ID 2 is the maximum.
  EXPECT_EQ(AlarmInputEventSession::GetMaxID(), 2);
}

TEST_F(CSessionTest, DeviceEventsStoreTheUnusedFlagsAsZero) {
  std::vector<DeviceEventInfo> vecEvents;
  // Types are inserted as 29, 20 and 36, so IDs 1, 2 and 3 follow that order.
  for (int iType : {29, 20, 36}) {
    DeviceEventInfo struEvent;
    struEvent.ID = static_cast<int>(vecEvents.size()) + 1;
    struEvent.DeviceID = 3;
    struEvent.EventType = iType;
    struEvent.TriggerAlarmSound = true;
    struEvent.TriggerSendEmail = true;
    struEvent.AlarmSoundID = 3;
    vecEvents.push_back(struEvent);
  }
  ASSERT_TRUE(DeviceEventSession::Insert(vecEvents));
  // EMap, Video and TVWall are never set. DISTINCT collapses all three rows to a single "000".
  EXPECT_EQ(Query("SELECT DISTINCT TriggerEMap || TriggerVideo || TriggerTVWall FROM DeviceEvent"),
            std::vector<std::string>{"000"});

  std::vector<DeviceEventInfo> vecLoaded;
  DeviceEventSession::Query(vecLoaded, 3);
  ASSERT_EQ(vecLoaded.size(), 3u);
  // Query answers in EventType order: 20, 29, 36.
  EXPECT_EQ(vecLoaded[0].EventType, 20);
  EXPECT_EQ(vecLoaded[2].EventType, 36);
  EXPECT_TRUE(vecLoaded[0].TriggerSendEmail);
  EXPECT_EQ(vecLoaded[0].AlarmSoundID, 3);

  DeviceEventInfo struChanged = vecLoaded[0];
  struChanged.TriggerSendEmail = false;
  struChanged.AlarmSoundID = 1;
  ASSERT_TRUE(DeviceEventSession::Update(struChanged));
  // The flag 0 and sound ID 1 concatenate to "01".
  EXPECT_EQ(Query("SELECT TriggerSendEmail || AlarmSoundID FROM DeviceEvent WHERE EventType = 20"),
            std::vector<std::string>{"01"});
  ASSERT_TRUE(DeviceEventSession::Delete(struChanged.ID));
  // The changed event is type 20, ID 2. With it deleted, ID 3 remains the maximum.
  EXPECT_EQ(DeviceEventSession::GetMaxID(), 3);
}

TEST_F(CSessionTest, EmptyEventVectorsWriteNothing) {
  // Empty vectors succeed without writing any row.
  EXPECT_TRUE(AlarmInputEventSession::Insert({}));
  EXPECT_TRUE(DeviceEventSession::Insert({}));
  EXPECT_EQ(
      Query("SELECT (SELECT COUNT(*) FROM AlarmInputEvent) + (SELECT COUNT(*) FROM DeviceEvent)"),
      std::vector<std::string>{"0"});
}

TEST_F(CSessionTest, TriggerCameraQueryAnswersTheFirstRow) {
  TriggerCameraInfo struOut;
  EXPECT_FALSE(AlarmInputEventTriggerCameraSession::Query(struOut, 4));
  // With no row, Query answers false and the output keeps CameraID -1.
  EXPECT_EQ(struOut.CameraID, -1);

  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Insert({4, 40}));
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Insert({4, 41}));
  // With two rows for event 4, the first inserted (camera 40) is answered.
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Query(struOut, 4));
  EXPECT_EQ(struOut.AlarmInputEventID, 4);
  EXPECT_EQ(struOut.CameraID, 40);

  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Insert({5, 41}));
  // Removes both rows of camera 41, whatever event they belong to.
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::DeleteByCameraID(41));
  EXPECT_EQ(Query("SELECT AlarmInputEventID || ':' || CameraID FROM AlarmInputEventTriggerCamera"),
            std::vector<std::string>{"4:40"});
  // Replaces the camera of event 4's remaining row.
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Update({4, 42}));
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Query(struOut, 4));
  EXPECT_EQ(struOut.CameraID, 42);
  ASSERT_TRUE(AlarmInputEventTriggerCameraSession::DeleteByEventID(4));
  // With the event's rows deleted, Query answers false again.
  EXPECT_FALSE(AlarmInputEventTriggerCameraSession::Query(struOut, 4));
}

TEST_F(CSessionTest, DeviceGuardQueryWithoutRowLeavesTheFlag) {
  // Both starting values are tried, so a missing row is shown to leave the flag as given, not to
  // reset it.
  for (bool bInitial : {false, true}) {
    bool bGuard = bInitial;
    EXPECT_FALSE(DeviceGuardSession::Query(bGuard, 7));
    EXPECT_EQ(bGuard, bInitial);
  }
  ASSERT_TRUE(DeviceGuardSession::Insert(false, 7));
  // false is stored as 0.
  EXPECT_EQ(Query("SELECT DeviceID || ':' || AutoGuard FROM DeviceGuard"),
            std::vector<std::string>{"7:0"});
  bool bGuard = true;
  ASSERT_TRUE(DeviceGuardSession::Query(bGuard, 7));
  EXPECT_FALSE(bGuard);
  ASSERT_TRUE(DeviceGuardSession::Update(true, 7));
  ASSERT_TRUE(DeviceGuardSession::Query(bGuard, 7));
  EXPECT_TRUE(bGuard);
}

}  // namespace
