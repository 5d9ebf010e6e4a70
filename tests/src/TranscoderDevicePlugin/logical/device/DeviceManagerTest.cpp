// The device manager: the device limit and IDs, duplicate login settings, loading and
// shutting down, deletion while the host still holds a device, and a new device's rows.

#include <Corelib/Error.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "DatabaseSession/AlarmInputEventTriggerCameraSession.h"
#include "DatabaseSession/DeviceEventSession.h"
#include "DatabaseSession/DeviceGuardSession.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/SessionSQL.h"
#include "DeviceTestSupport.h"
#include "logical/AlarmInput.h"
#include "logical/DefaultEvents.h"
#include "logical/DeviceSettingsCheck.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace devicetest {
namespace {

using TranscoderDevicePlugin::CTranscoderDeviceManager;
using TranscoderDevicePlugin::DeviceEventInfo;
using TranscoderDevicePlugin::DeviceEventSession;
using TranscoderDevicePlugin::DeviceGuardSession;
using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::TranscoderDeviceInfo;
using TranscoderDevicePlugin::TranscoderDeviceSession;
using StreamIDRef = CTranscoderDeviceManager::StreamIDRef;

class CDeviceManagerTest : public CDeviceTest {
 protected:
  void SetUp() override {
    CDeviceTest::SetUp();
    Manager()->AddObserver(&m_records);
  }

  void TearDown() override {
    WaitRecords();
    Manager()->RemoveObserver(&m_records);
    CDeviceTest::TearDown();
  }

  static CTranscoderDeviceManager* Manager() { return GetDeviceManagerInstance(); }

  static size_t StoredDeviceCount() {
    std::vector<TranscoderDeviceInfo> vecRows;
    TranscoderDeviceSession::Query(vecRows);
    return vecRows.size();
  }

  CManagerRecorder m_records;
  CDeviceRecorder m_deviceRecords;
};

// --- Limit and IDs -----------------------------------------------------------------------

class CDeviceLimitTest : public CDeviceManagerTest,
                         public ::testing::WithParamInterface<vorlan::ID> {};

TEST_P(CDeviceLimitTest, SixtyFifthCreateFails118AndAfterADeleteTheIDIsLargestPlusOne) {
  for (int i = 1; i <= 64; ++i) {
    ASSERT_TRUE(NewDevice("device " + std::to_string(i)));
  }
  DeviceRef srRefused;
  ASSERT_TRUE(Manager()->GetDevice(srRefused, 1));  // the answer must reset it
  Corelib::Error::SetLastError(Corelib::ErrorCode{});
  EXPECT_FALSE(Manager()->CreateDevice(srRefused, "one too many", UniqueLoginSettings()));
  EXPECT_FALSE(srRefused);
  ExpectLastError(0, 118);
  EXPECT_EQ(Manager()->GetDeviceCount(), 64u);
  EXPECT_EQ(StoredDeviceCount(), 64u);

  const vorlan::ID idDeleted = GetParam();
  ASSERT_TRUE(Manager()->DeleteDevice(idDeleted));
  DeviceRef srCreated;
  ASSERT_TRUE(Manager()->CreateDevice(srCreated, "after delete", UniqueLoginSettings()));
  const vorlan::ID idExpected = idDeleted == 64 ? 64 : 65;
  EXPECT_EQ(srCreated->GetID(), idExpected);
  DeviceRef srFound;
  EXPECT_EQ(Manager()->GetDevice(srFound, idExpected), srCreated);
  EXPECT_EQ(std::string(StoredDevice(idExpected).Name), "after delete");

  WaitRecords();
  const std::vector<ManagerRecord> vecRecords = m_records.Records();
  ASSERT_EQ(vecRecords.size(), 66u);  // 64 added, 1 deleted, 1 added
  EXPECT_EQ(vecRecords[64].Type, CTranscoderDeviceManager::kRecordDeviceDeleted);
  EXPECT_EQ(vecRecords[64].DeviceID, idDeleted);
  EXPECT_EQ(vecRecords[65].Type, CTranscoderDeviceManager::kRecordDeviceAdded);
  EXPECT_EQ(vecRecords[65].DeviceID, idExpected);
}

// A device in the middle frees no ID; the largest one is taken again.
INSTANTIATE_TEST_SUITE_P(DeletedID, CDeviceLimitTest, ::testing::Values(10u, 64u));

// --- Duplicate login settings ------------------------------------------------------------

TEST_F(CDeviceManagerTest, DuplicateLoginSettingsFail108) {
  auto settings = [](int32_t iMode, const std::string& strAddress, uint32_t wPort,
                     const std::string& strUser, const std::string& strServerID) {
    TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginMode = iMode;
    struLogin.LoginAddress = strAddress;
    struLogin.LoginPort = wPort;
    struLogin.UserName = strUser;
    struLogin.UserPwd = "Pwd-" + strUser;
    struLogin.LoginServerID = strServerID;
    return struLogin;
  };
  const struct {
    const char* pszName;
    TranscoderDeviceLoginInfo struFirst;
    TranscoderDeviceLoginInfo struSecond;
    bool bDuplicate;
  } kCases[] = {
      {"direct, other user", settings(0, "10.1.1.1", 8000, "admin", ""),
       settings(0, "10.1.1.1", 8000, "guest", "x"), true},
      {"direct, other port", settings(0, "10.1.1.1", 8000, "admin", ""),
       settings(0, "10.1.1.1", 8001, "admin", ""), false},
      {"direct, address differs in case", settings(0, "cam.example", 8000, "admin", ""),
       settings(0, "CAM.example", 8000, "admin", ""), false},
      {"server, other device ID", settings(2, "ips.example", 7071, "admin", "TX-1"),
       settings(2, "ips.example", 7071, "admin", "TX-2"), false},
      {"server, same device ID, other user", settings(2, "ips.example", 7071, "admin", "TX-1"),
       settings(2, "ips.example", 7071, "guest", "TX-1"), true},
      {"mode 3 like mode 2", settings(3, "ips.example", 7071, "admin", "TX-1"),
       settings(3, "ips.example", 7071, "admin", "TX-1"), true},
      {"different modes", settings(0, "ips.example", 7071, "admin", "TX-1"),
       settings(2, "ips.example", 7071, "admin", "TX-1"), false},
      {"other mode never", settings(1, "10.1.1.1", 8000, "admin", ""),
       settings(1, "10.1.1.1", 8000, "admin", ""), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    DeviceRef srFirst;
    ASSERT_TRUE(Manager()->CreateDevice(srFirst, "first", c.struFirst));
    EXPECT_EQ(Manager()->ExistsLoginParam(c.struSecond, -1), c.bDuplicate);
    EXPECT_FALSE(Manager()->ExistsLoginParam(c.struSecond, srFirst->GetID()));
    Corelib::Error::SetLastError(Corelib::ErrorCode{});
    DeviceRef srSecond;
    Manager()->CreateDevice(srSecond, "second", c.struSecond);
    EXPECT_EQ(!srSecond, c.bDuplicate);
    if (c.bDuplicate) {
      ExpectLastError(0, 108);
      EXPECT_EQ(StoredDeviceCount(), 1u);
    }
    for (const DeviceRef& srDevice : {srFirst, srSecond}) {
      if (srDevice) {
        ASSERT_TRUE(Manager()->DeleteDevice(srDevice->GetID()));
      }
    }
  }
}

// One device is stored once, whether it is reached through the IP server or by address:
// the serial number a stored device's login gave, or the IP-server field, tells it.
TEST_F(CDeviceManagerTest, DeviceKnownBySerialNumberIsNotStoredTwice) {
  auto fnViaServer = [](const std::string& strServerID) {
    TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginMode = TranscoderDevicePlugin::kLoginModeIPServer;
    struLogin.LoginAddress = "ips.example";
    struLogin.LoginPort = 7071;
    struLogin.UserName = "admin";
    struLogin.UserPwd = "Device-Test-1";
    struLogin.LoginServerID = strServerID;
    return struLogin;
  };
  const DeviceRef srByAddress = NewDevice("by address");
  ASSERT_TRUE(srByAddress);
  srByAddress->OnLogin(LoginResult(7, "SN-X"), false, true);
  ASSERT_EQ(srByAddress->GetSerialNo(), "SN-X");

  // Added or modified through the IP server with the serial number of the stored one.
  DeviceRef srRefused;
  EXPECT_FALSE(Manager()->CreateDevice(srRefused, "via server", fnViaServer("SN-X")));
  ExpectLastError(0, 108);
  EXPECT_EQ(StoredDeviceCount(), 1u);
  DeviceRef srViaServer;
  ASSERT_TRUE(Manager()->CreateDevice(srViaServer, "via server", fnViaServer("SN-Y")));
  EXPECT_FALSE(srViaServer->Modify("via server", fnViaServer("SN-X")));
  ExpectLastError(0, 108);
  EXPECT_EQ(srViaServer->GetLoginParam().LoginServerID, "SN-Y");

  // Added by address, a device of either is told by its first login: it stays offline.
  for (const char* pszSerial : {"SN-X", "SN-Y"}) {
    SCOPED_TRACE(pszSerial);
    const DeviceRef srSecond = NewDevice("second entry");
    ASSERT_TRUE(srSecond);
    ResetFakeSdk();
    srSecond->AddObserver(&m_deviceRecords);
    srSecond->OnLogin(LoginResult(8, pszSerial), false, true);
    WaitTasks();
    WaitRecords();
    srSecond->RemoveObserver(&m_deviceRecords);
    EXPECT_FALSE(srSecond->IsOnline());
    EXPECT_EQ(srSecond->GetSerialNo(), "");
    EXPECT_EQ(GetFakeSdkCalls().vecLoggedOut, std::vector<int32_t>{8});
    ASSERT_FALSE(m_deviceRecords.Records().empty());
    const DeviceRecord struLast = m_deviceRecords.Records().back();
    EXPECT_EQ(struLast.Type, CTranscoderDevice::kRecordLoginFailed);
    EXPECT_EQ(struLast.ErrorCode, 108);
    ASSERT_TRUE(Manager()->DeleteDevice(srSecond->GetID()));
  }
}

// --- Load and shutdown -------------------------------------------------------------------

TEST_F(CDeviceManagerTest, CreateThatCannotBeStoredRollsBackAndSays120) {
  ASSERT_TRUE(TranscoderDevicePlugin::ExecSQL("DROP TABLE DeviceEvent"));
  Corelib::ErrorCode struStale;
  struStale.dwCode = 108;  // left over from an earlier operation
  Corelib::Error::SetLastError(struStale);
  DeviceRef srDevice;
  EXPECT_FALSE(Manager()->CreateDevice(srDevice, "unstored", UniqueLoginSettings()));
  ExpectLastError(0, 120);
  std::vector<TranscoderDevicePlugin::TranscoderDeviceInfo> vecRows;
  TranscoderDevicePlugin::TranscoderDeviceSession::Query(vecRows);
  EXPECT_TRUE(vecRows.empty());
  std::vector<DeviceRef> vecDevices;
  Manager()->GetDevices(vecDevices);
  EXPECT_TRUE(vecDevices.empty());
}

TEST_F(CDeviceManagerTest, LoadTwiceReadsTheDatabaseOnce) {
  TranscoderDeviceInfo struRow;
  struRow.ID = 7;
  TranscoderDevicePlugin::CopyText(struRow.Name, "stored");
  TranscoderDevicePlugin::CopyText(struRow.LoginAddress, "10.2.2.2");
  struRow.LoginPort = 8000;
  TranscoderDevicePlugin::CopyText(struRow.UserName, "admin");
  TranscoderDevicePlugin::CopyText(struRow.UserPwd, "Stored-Pwd-1");
  TranscoderDevicePlugin::CopyText(struRow.SN, "SN-STORED");
  ASSERT_TRUE(TranscoderDeviceSession::Insert(struRow));

  Manager()->Load();  // loaded in SetUp, before the row existed
  EXPECT_EQ(Manager()->GetDeviceCount(), 0u);

  Manager()->Shutdown();
  Manager()->Load();
  DeviceRef srLoaded;
  ASSERT_TRUE(Manager()->GetDevice(srLoaded, 7));
  EXPECT_EQ(srLoaded->GetName(), "stored");
  EXPECT_EQ(srLoaded->GetSerialNo(), "SN-STORED");
  EXPECT_EQ(srLoaded->GetLoginParam().UserPwd, "Stored-Pwd-1");
  EXPECT_FALSE(srLoaded->IsOnline());

  Manager()->Load();
  DeviceRef srAgain;
  ASSERT_TRUE(Manager()->GetDevice(srAgain, 7));
  EXPECT_EQ(srAgain, srLoaded);
  EXPECT_EQ(Manager()->GetDeviceCount(), 1u);
  WaitRecords();
  EXPECT_TRUE(m_records.Records().empty());
}

TEST_F(CDeviceManagerTest, ShutdownWithoutLoadDoesNothing) {
  Manager()->Shutdown();
  ASSERT_FALSE(Manager()->IsLoaded());
  const DeviceRef srDevice = NewDevice("made while unloaded");
  Manager()->Shutdown();
  DeviceRef srFound;
  EXPECT_EQ(Manager()->GetDevice(srFound, srDevice->GetID()), srDevice);
  EXPECT_FALSE(Manager()->IsLoaded());
  Manager()->Load();  // so that the fixture's shutdown lets the device go
}

// --- Deletion ----------------------------------------------------------------------------

// Whether the host still holds the device when the notify loop gets to its destroy task.
class CDeletionTest : public CDeviceManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CDeletionTest, DeletedDeviceLeavesEveryLookupAtOnceAndIsDestroyedOnTheNotifyLoop) {
  const bool bHostKeepsIt = GetParam();
  DeviceRef srHeld = NewDevice("deleted");
  const vorlan::ID idDevice = srHeld->GetID();
  srHeld->OnLogin(LoginResult(77, "SN-77", {}, {AlarmEntry(0, 0)}), false, true);
  Corelib::CScopedRefptr<TranscoderDevicePlugin::CTranscoderStreamIDInfo> srStreamID;
  srHeld->AddStreamIDInfo(srStreamID, 300, 31, "cam", "S-300");
  std::vector<Corelib::CScopedRefptr<TranscoderDevicePlugin::CAlarmInput>> vecInputs;
  ASSERT_TRUE(Manager()->GetAlarmInputs(vecInputs, idDevice));
  ASSERT_EQ(vecInputs.size(), 1u);
  const vorlan::ID idAlarmInput = vecInputs[0]->GetID();
  vecInputs.clear();
  WaitRecords();  // the login's records go before the observer comes
  CDeviceRecorder records;
  srHeld->AddObserver(&records);

  {
    // Nothing posted from here on reaches the notify loop before the lookups are checked.
    CNotifyLoopHold hold;
    ASSERT_TRUE(Manager()->DeleteDevice(idDevice));

    DeviceRef srDevice;
    EXPECT_FALSE(Manager()->GetDevice(srDevice, idDevice));
    std::vector<DeviceRef> vecDevices;
    Manager()->GetDevices(vecDevices);
    EXPECT_TRUE(vecDevices.empty());
    EXPECT_FALSE(Manager()->GetDeviceByUserID(srDevice, 77));
    EXPECT_FALSE(Manager()->GetDeviceBySerialNo(srDevice, "SN-77"));
    Corelib::CScopedRefptr<TranscoderDevicePlugin::CAlarmInput> srInput;
    EXPECT_FALSE(Manager()->GetAlarmInput(srInput, idAlarmInput));
    EXPECT_FALSE(Manager()->GetAlarmInputByUserID(srInput, 77, 0));
    EXPECT_FALSE(Manager()->GetAlarmInputs(vecInputs, idDevice));
    Corelib::CScopedRefptr<TranscoderDevicePlugin::CTranscoderStreamIDInfo> srFound;
    EXPECT_FALSE(Manager()->GetStreamIDInfo(srFound, 300));
    EXPECT_FALSE(Manager()->GetStreamIDInfoByStreamID(srFound, 77, "S-300"));
    std::vector<Corelib::CScopedRefptr<TranscoderDevicePlugin::CTranscoderStreamIDInfo>> vecIDs;
    EXPECT_FALSE(Manager()->GetStreamIDInfos(vecIDs, idDevice));
    EXPECT_EQ(StoredDevice(idDevice).ID, -1);
    EXPECT_FALSE(srHeld->IsValid());
    EXPECT_FALSE(srStreamID->IsValid());
    // The host's reference and the destroy task's are all that is left.
    EXPECT_EQ(srHeld->GetRefCount(), 2);

    // A record posted now waits behind the destroy task; it reaches the observer only if the
    // device is still alive when its turn comes.
    srHeld->OnGuard(DeviceGuard());
    if (!bHostKeepsIt) {
      srHeld = nullptr;  // not the last reference: nothing is destroyed on this thread
    }
  }
  WaitRecords();
  // The removal records of its contents were posted before the destroy task.
  std::vector<int32_t> vecExpected = {CTranscoderDevice::kRecordStreamIDRemoved,
                                      CTranscoderDevice::kRecordAlarmInputRemoved};
  if (bHostKeepsIt) {
    vecExpected.push_back(CTranscoderDevice::kRecordArmingFailed);
  }
  // Otherwise the destroy task held the last reference and deleted the device on the notify
  // loop before the record's turn.
  EXPECT_EQ(records.Types(), vecExpected);
  if (bHostKeepsIt) {
    EXPECT_EQ(srHeld->GetID(), idDevice);
    srHeld->RemoveObserver(&records);
  }
  const std::vector<ManagerRecord> vecRecords = m_records.Records();
  ASSERT_EQ(vecRecords.size(), 2u);
  EXPECT_EQ(vecRecords[1].Type, CTranscoderDeviceManager::kRecordDeviceDeleted);
  EXPECT_EQ(vecRecords[1].DeviceID, idDevice);
}

INSTANTIATE_TEST_SUITE_P(Host, CDeletionTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "KeepsTheDevice" : "LetsItGo";
                         });

// --- A new device's rows -----------------------------------------------------------------

TEST_F(CDeviceManagerTest, NewDeviceGetsElevenEventRowsAndAnUnarmedGuardRow) {
  ASSERT_TRUE(NewDevice("first"));
  const DeviceRef srDevice = NewDevice("second");
  ASSERT_TRUE(srDevice);
  const int iDeviceID = static_cast<int>(srDevice->GetID());

  std::vector<DeviceEventInfo> vecRows;
  DeviceEventSession::Query(vecRows, iDeviceID);
  const std::vector<int32_t> kTypes(std::begin(TranscoderDevicePlugin::kDefaultDeviceEventTypes),
                                    std::end(TranscoderDevicePlugin::kDefaultDeviceEventTypes));
  ASSERT_EQ(vecRows.size(), kTypes.size());
  for (size_t i = 0; i < vecRows.size(); ++i) {
    SCOPED_TRACE(kTypes[i]);
    EXPECT_EQ(vecRows[i].EventType, kTypes[i]);
    EXPECT_EQ(vecRows[i].ID, static_cast<int32_t>(kTypes.size() + i + 1));  // after the first's
    EXPECT_EQ(vecRows[i].DeviceID, iDeviceID);
    EXPECT_TRUE(vecRows[i].TriggerAlarmSound);
    EXPECT_TRUE(vecRows[i].TriggerSendEmail);
    EXPECT_EQ(vecRows[i].AlarmSoundID, 3);
    vorlan::EventSetting struSetting;
    ASSERT_TRUE(srDevice->GetEventConfig(struSetting, kTypes[i]));
    EXPECT_TRUE(struSetting.TriggerAlarmSound);
    EXPECT_TRUE(struSetting.TriggerSendEmail);
    EXPECT_EQ(struSetting.AlarmSoundID, 3);
  }
  bool bGuard = true;
  EXPECT_TRUE(DeviceGuardSession::Query(bGuard, iDeviceID));
  EXPECT_FALSE(bGuard);
  EXPECT_FALSE(srDevice->IsGuardEnabled());
}

// --- Rows that belong to a device -------------------------------------------------------

const char* const kDependentTables[] = {
    "TranscoderStreamIDInfo",       "AlarmInput",  "AlarmInputEvent",
    "AlarmInputEventTriggerCamera", "DeviceEvent", "DeviceGuard"};

// A deleted device takes its rows along: the next device, given the freed ID, starts with
// its own eleven events, an unarmed guard and nothing else.
TEST_F(CDeviceManagerTest, DeletedDeviceTakesItsRowsAndTheNextDeviceStartsClean) {
  DeviceRef srOld = NewDevice("old");
  ASSERT_TRUE(srOld);
  const vorlan::ID idOld = srOld->GetID();
  srOld->OnLogin(LoginResult(7, "SN-OLD", {}, {AlarmEntry(0, 0), AlarmEntry(1, 0)}), false, true);
  TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef srStreamID;
  srOld->AddStreamIDInfo(srStreamID, 1, 11, "one", "S-one");
  ASSERT_TRUE(srOld->SetGuard(true));
  ASSERT_TRUE(TranscoderDevicePlugin::AlarmInputEventTriggerCameraSession::Insert({1, 11}));
  WaitTasks();
  for (const char* pszTable : kDependentTables) {
    EXPECT_GT(CountRows(pszTable), 0) << pszTable;
  }

  srOld->Logout();
  srOld = DeviceRef();
  srStreamID = TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef();
  ASSERT_TRUE(Manager()->DeleteDevice(idOld));
  WaitTasks();
  EXPECT_EQ(CountRows("TranscoderDevice"), 0);
  for (const char* pszTable : kDependentTables) {
    EXPECT_EQ(CountRows(pszTable), 0) << pszTable;
  }

  const DeviceRef srNew = NewDevice("new");
  ASSERT_TRUE(srNew);
  EXPECT_EQ(srNew->GetID(), idOld);
  EXPECT_FALSE(srNew->IsGuardEnabled());
  EXPECT_EQ(CountRows("DeviceEvent"), 11);
  EXPECT_EQ(CountRows("DeviceGuard"), 1);
  std::vector<CTranscoderDeviceManager::AlarmInputRef> vecInputs;
  ASSERT_TRUE(Manager()->GetAlarmInputs(vecInputs, idOld));
  EXPECT_TRUE(vecInputs.empty());
}

// An alarm input the device no longer reports goes with its events and trigger cameras, so
// the input created again later (with the same ID) has one set of events, not two.
TEST_F(CDeviceManagerTest, RemovedAlarmInputTakesItsEventsAlong) {
  const DeviceRef srDevice = NewDevice("alarms");
  ASSERT_TRUE(srDevice);
  int32_t lUserID = 70;
  struct SStep {
    int nInputs;
    int nTriggersLeft;  // every event had a trigger camera before this login
  };
  for (const SStep& step : {SStep{2, 0}, SStep{1, 1}, SStep{2, 1}}) {
    SCOPED_TRACE(step.nInputs);
    std::vector<TranscoderDevicePlugin::AlarmInputLoginEntry> vecInputs;
    for (int i = 0; i < step.nInputs; ++i) {
      vecInputs.push_back(AlarmEntry(i, 0));
    }
    srDevice->OnLogin(LoginResult(lUserID++, "SN-A", {}, vecInputs), false, true);
    EXPECT_EQ(CountRows("AlarmInput"), step.nInputs);
    EXPECT_EQ(CountRows("AlarmInputEvent"), step.nInputs);
    EXPECT_EQ(CountRows("AlarmInputEventTriggerCamera"), step.nTriggersLeft);
    ExecRaw(
        "INSERT INTO AlarmInputEventTriggerCamera SELECT ID, 5 FROM AlarmInputEvent WHERE ID NOT "
        "IN (SELECT AlarmInputEventID FROM AlarmInputEventTriggerCamera)");
    srDevice->Logout();
  }
}

// Rows an older delete left behind are removed once at start, with a log line; the rows of
// stored devices stay.
TEST_F(CDeviceManagerTest, LoadRemovesRowsThatBelongToNoDevice) {
  const DeviceRef srKept = NewDevice("kept");
  ASSERT_TRUE(srKept);
  // orphaned stream IDs on both sides of the kept device's, which stays
  ExecRaw("INSERT INTO TranscoderStreamIDInfo VALUES (1, 99, 5, 1, 'orphan', 'S-orphan')");
  ExecRaw("INSERT INTO TranscoderStreamIDInfo VALUES (2, -3, 6, 1, 'orphan', 'S-below')");
  ExecRaw("INSERT INTO TranscoderStreamIDInfo VALUES (3, " + std::to_string(srKept->GetID()) +
          ", 7, 1, 'kept', 'S-kept')");
  ExecRaw("INSERT INTO AlarmInput VALUES (1, 99, 'A1', 0, 0, -1)");
  ExecRaw("INSERT INTO AlarmInputEvent VALUES (1, 1, 0, 1, 1, 0, 0, 0, 3)");
  ExecRaw("INSERT INTO AlarmInputEventTriggerCamera VALUES (1, 5)");
  ExecRaw("INSERT INTO DeviceEvent VALUES (100, 99, 20, 1, 1, 3, 0, 0, 0)");
  ExecRaw("INSERT INTO DeviceGuard VALUES (99, 1)");

  Manager()->Shutdown();
  ASSERT_TRUE(Manager()->Load());
  for (const char* pszTable : {"AlarmInput", "AlarmInputEvent", "AlarmInputEventTriggerCamera"}) {
    EXPECT_EQ(CountRows(pszTable), 0) << pszTable;
  }
  EXPECT_EQ(CountRows("TranscoderStreamIDInfo"), 1);
  EXPECT_EQ(CountRows("DeviceEvent"), 11);
  EXPECT_EQ(CountRows("DeviceGuard"), 1);

  EXPECT_GT(CountInLog("removed 7 rows that belonged to no device"), 0);
}

// A file written before the unique index (two programs each added the rows) holds a
// device's stream ID more than once: the load keeps one row each, once, and says so; from
// then on the table takes no second row of one device's stream ID.
TEST_F(CDeviceManagerTest, DuplicateStreamIDRowsAreMergedOnceAtLoad) {
  const vorlan::ID idFirst = NewDevice("first")->GetID();
  const vorlan::ID idSecond = NewDevice("second")->GetID();
  Manager()->Shutdown();
  ExecRaw("DROP INDEX UX_TranscoderStreamIDInfo_DeviceStreamID");
  const std::string strInsert =
      "INSERT INTO TranscoderStreamIDInfo (ID, TranscoderDeviceID, CameraID, StreamIDIndex, "
      "StreamIDName, StreamID) VALUES ";
  ExecRaw(strInsert + "(5, " + std::to_string(idFirst) + ", 11, 1, 'a', 'S-one'), (3, " +
          std::to_string(idFirst) + ", 11, 1, 'a', 'S-one'), (9, " + std::to_string(idFirst) +
          ", 11, 1, 'a', 'S-one'), (4, " + std::to_string(idFirst) +
          ", 12, 1, 'b', 'S-two'), (7, " + std::to_string(idSecond) + ", 11, 1, 'a', 'S-one')");
  const std::string strSaid = "merged duplicate stream-ID rows: removed 2 rows";
  const int nSaidBefore = CountInLog(strSaid);

  for (int iLoad = 0; iLoad < 2; ++iLoad) {
    SCOPED_TRACE(iLoad);
    ASSERT_TRUE(Manager()->Load());
    EXPECT_EQ(CountInLog(strSaid), nSaidBefore + 1);
    std::vector<StreamIDRef> vecHeld;
    ASSERT_TRUE(Manager()->GetStreamIDInfos(vecHeld, idFirst));
    std::vector<vorlan::ID> vecIDs;
    for (const StreamIDRef& srStreamID : vecHeld) {
      vecIDs.push_back(srStreamID->GetID());
    }
    std::sort(vecIDs.begin(), vecIDs.end());
    EXPECT_EQ(vecIDs, (std::vector<vorlan::ID>{3, 4}));
    ASSERT_TRUE(Manager()->GetStreamIDInfos(vecHeld, idSecond));
    EXPECT_EQ(vecHeld.size(), 1u);
    Manager()->Shutdown();
  }
  EXPECT_FALSE(TranscoderDevicePlugin::ExecSQL(strInsert + "(20, " + std::to_string(idFirst) +
                                               ", 13, 1, 'c', 'S-two')"));
  EXPECT_EQ(CountRows("TranscoderStreamIDInfo"), 3);
  ASSERT_TRUE(Manager()->Load());
}

// Stored stream IDs are looked up and give their cameras' indexes as if each had been added:
// by entity ID and by stream ID, an index two stored rows share stays used until both go,
// and a new stream ID takes the smallest free index (the lookups and indexes are made at
// their first use after the load).
TEST_F(CDeviceManagerTest, LoadedStreamIDsAreFoundAndHoldTheirCamerasIndexes) {
  const DeviceRef srDevice = NewDevice("stored");
  const std::string strDevice = std::to_string(srDevice->GetID());
  Manager()->Shutdown();
  ExecRaw(
      "INSERT INTO TranscoderStreamIDInfo (ID, TranscoderDeviceID, CameraID, StreamIDIndex, "
      "StreamIDName, StreamID) VALUES (40, " +
      strDevice + ", 11, 2, 'a', 'S-40'), (10, " + strDevice + ", 11, 1, 'a', 'S-10'), (30, " +
      strDevice + ", 11, 2, 'a', 'S-30'), (20, " + strDevice + ", 11, 4, 'a', 'S-20'), (50, " +
      strDevice + ", 12, 1, 'b', 'S-50')");
  ASSERT_TRUE(Manager()->Load());
  DeviceRef srLoaded;
  ASSERT_TRUE(Manager()->GetDevice(srLoaded, srDevice->GetID()));
  for (vorlan::ID id : {10u, 20u, 30u, 40u, 50u}) {
    const StreamIDRef srByID = srLoaded->GetStreamIDInfo(id);
    ASSERT_TRUE(srByID) << id;
    EXPECT_EQ(srLoaded->GetStreamIDInfoByStreamID("S-" + std::to_string(id)), srByID) << id;
  }
  EXPECT_FALSE(srLoaded->GetStreamIDInfo(60));
  const auto nextIndex = [&](int32_t iCameraID) {
    StreamIDRef srProbe;
    srLoaded->AddStreamIDInfo(srProbe, 9000, iCameraID, "probe", "S-probe");
    const int32_t iIndex = srProbe ? srProbe->GetStreamIDIndex() : -1;
    srLoaded->RemoveStreamIDInfo(srProbe);
    return iIndex;
  };
  srLoaded->RemoveStreamIDInfo(srLoaded->GetStreamIDInfo(40));  // 30 still uses index 2
  EXPECT_EQ(nextIndex(11), 3);
  EXPECT_EQ(nextIndex(12), 2);
  srLoaded->RemoveStreamIDInfo(srLoaded->GetStreamIDInfo(30));
  EXPECT_EQ(nextIndex(11), 2);
  EXPECT_EQ(srLoaded->GetStreamIDInfoByStreamID("S-20")->GetID(), 20u);
  EXPECT_FALSE(srLoaded->GetStreamIDInfoByStreamID("S-40"));
}

// --- What a device's settings may hold --------------------------------------------------

struct SettingsCase {
  const char* pszName;
  std::string strName;
  std::string strUserName;
  std::string strPassword;
  uint32_t dwError;           // 0: accepted
  std::string strStoredName;  // when accepted
};

void PrintTo(const SettingsCase& c, std::ostream* pOut) { *pOut << c.pszName; }

class CDeviceSettingsTest : public CDeviceManagerTest,
                            public ::testing::WithParamInterface<SettingsCase> {
 protected:
  TranscoderDeviceLoginInfo Settings(const SettingsCase& c) {
    TranscoderDeviceLoginInfo struLogin = UniqueLoginSettings();
    struLogin.UserName = c.strUserName;
    struLogin.UserPwd = c.strPassword;
    return struLogin;
  }

  // The stored row and the device agree with what was accepted, and a refusal left the
  // device as it was.
  void ExpectStored(const DeviceRef& srDevice, const std::string& strName,
                    const TranscoderDeviceLoginInfo& struLogin) {
    EXPECT_EQ(srDevice->GetName(), strName);
    const TranscoderDeviceInfo struRow = StoredDevice(srDevice->GetID());
    EXPECT_EQ(std::string(struRow.Name), strName);
    EXPECT_EQ(std::string(struRow.UserName), struLogin.UserName);
    EXPECT_EQ(std::string(struRow.UserPwd), struLogin.UserPwd);
  }
};

// A secret is never stored cut (it would log in nowhere after a restart): it is refused
// with a last error, on create and on modify alike.
TEST_P(CDeviceSettingsTest, CreateAndModifyStoreTheSettingsWholeOrRefuseThem) {
  const SettingsCase& c = GetParam();
  const TranscoderDeviceLoginInfo struLogin = Settings(c);
  DeviceRef srCreated;
  Manager()->CreateDevice(srCreated, c.strName, struLogin);
  if (c.dwError != 0) {
    EXPECT_FALSE(srCreated);
    ExpectLastError(0, c.dwError);
    EXPECT_EQ(StoredDeviceCount(), 0u);
  } else {
    ASSERT_TRUE(srCreated);
    ExpectStored(srCreated, c.strStoredName, struLogin);
  }

  const DeviceRef srDevice = NewDevice("before");
  ASSERT_TRUE(srDevice);
  const TranscoderDeviceLoginInfo struBefore = srDevice->GetLoginParam();
  TranscoderDeviceLoginInfo struModified = Settings(c);
  struModified.LoginPort = struBefore.LoginPort;
  EXPECT_EQ(srDevice->Modify(c.strName, struModified), c.dwError == 0);
  if (c.dwError != 0) {
    ExpectLastError(0, c.dwError);
    ExpectStored(srDevice, "before", struBefore);
  } else {
    ExpectStored(srDevice, c.strStoredName, struModified);
  }
}

const std::string k64(64, 'p');
// 63 ASCII bytes and a two-byte character: 65 bytes, cut before the character.
const std::string kNameOver = std::string(63, 'n') + "\xc3\xa9";

INSTANTIATE_TEST_SUITE_P(
    Cases, CDeviceSettingsTest,
    ::testing::Values(
        SettingsCase{"FullWidthTextsAreKept", std::string(64, 'n'), std::string(64, 'u'), k64, 0,
                     std::string(64, 'n')},
        SettingsCase{"LongNameIsCutOnACharacterBoundary", kNameOver, "admin", "pw", 0,
                     std::string(63, 'n')},
        SettingsCase{"PasswordOverItsColumnIsRefused", "d", "admin", std::string(80, 'p'),
                     TranscoderDevicePlugin::kErrorTextTooLong, ""},
        SettingsCase{"UserNameOverItsColumnIsRefused", "d", std::string(65, 'u'), "pw",
                     TranscoderDevicePlugin::kErrorTextTooLong, ""},
        SettingsCase{"ControlCharacterInTheNameIsRefused", "line\nbreak", "admin", "pw",
                     TranscoderDevicePlugin::kErrorControlCharacter, ""},
        SettingsCase{"DirectionOverrideInTheNameIsRefused", "Hall\xe2\x80\xaegnp.exe", "admin",
                     "pw", TranscoderDevicePlugin::kErrorControlCharacter, ""},
        SettingsCase{"C1ControlInTheUserNameIsRefused", "d", "ad\xc2\x85min", "pw",
                     TranscoderDevicePlugin::kErrorControlCharacter, ""},
        SettingsCase{"NulInThePasswordIsRefused", "d", "admin", std::string("pw\0rest", 7),
                     TranscoderDevicePlugin::kErrorControlCharacter, ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.pszName; });

}  // namespace
}  // namespace devicetest
