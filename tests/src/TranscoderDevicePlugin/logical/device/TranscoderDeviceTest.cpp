// The transcoder device: login requests and results, modification, arming and logout, with
// the records its observers receive and the rows it keeps.

#include <Corelib/Error.h>
#include <DevNetKit/DevNetKit.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DatabaseSession/AlarmInputSession.h"
#include "DatabaseSession/DeviceGuardSession.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DeviceTestSupport.h"
#include "logical/AlarmInput.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "logical/WorkThread.h"

namespace devicetest {
namespace {

using TranscoderDevicePlugin::AlarmInputInfo;
using TranscoderDevicePlugin::AlarmInputLoginEntry;
using TranscoderDevicePlugin::AlarmInputSession;
using TranscoderDevicePlugin::CAlarmInput;
using TranscoderDevicePlugin::CTranscoderStreamIDInfo;
using TranscoderDevicePlugin::DeviceGuardSession;
using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::StreamIDInfo;
using TranscoderDevicePlugin::StreamIDLoginEntry;
using TranscoderDevicePlugin::TranscoderDeviceSession;
using TranscoderDevicePlugin::TranscoderStreamIDInfoSession;
using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;
using AlarmInputRef = Corelib::CScopedRefptr<CAlarmInput>;

// (record type, the stream-ID or alarm-input ID it names)
using TypedID = std::pair<int32_t, int32_t>;

// Compares the six login fields one by one with EXPECT_EQ, so a mismatch in any field is reported
// on its own. The tests use it both for a record's login info and for settings rebuilt from a
// stored row.
void ExpectSameSettings(const TranscoderDeviceLoginInfo& a, const TranscoderDeviceLoginInfo& b) {
  EXPECT_EQ(a.LoginMode, b.LoginMode);
  EXPECT_EQ(a.LoginAddress, b.LoginAddress);
  EXPECT_EQ(a.LoginPort, b.LoginPort);
  EXPECT_EQ(a.UserName, b.UserName);
  EXPECT_EQ(a.UserPwd, b.UserPwd);
  EXPECT_EQ(a.LoginServerID, b.LoginServerID);
}

// Each test gets a fresh device named "device" with m_records already observing it. Records reach
// the recorder through WaitRecords, so tests read them through NewRecords, which hands out each
// record once.
class CTranscoderDeviceTest : public CDeviceTest {
 protected:
  // The observer is added straight after creation so that every record the test causes is
  // captured. The ASSERT ends SetUp if NewDevice returned nothing, and TearDown checks m_srDevice
  // before it detaches the observer.
  void SetUp() override {
    CDeviceTest::SetUp();
    m_srDevice = NewDevice("device");
    ASSERT_TRUE(m_srDevice);
    m_srDevice->AddObserver(&m_records);
  }

  // Waits for outstanding deliveries before detaching the recorder, and only then lets the base
  // class tear the rest down.
  void TearDown() override {
    WaitRecords();
    if (m_srDevice) {
      m_srDevice->RemoveObserver(&m_records);
    }
    CDeviceTest::TearDown();
  }

  // Narrows the device ID to int32_t because the session queries and the row IDs in these tests
  // take int32_t.
  int32_t DeviceID() const { return static_cast<int32_t>(m_srDevice->GetID()); }

  // A login result as the hub hands it over on the GUI thread (an explicit login).
  void LogIn(const DeviceLoginData& struData) { m_srDevice->OnLogin(struData, false, true); }

  // After a login with "SN-1" and a logout, the device holds S-one, S-two and S-three
  // (IDs 501 to 503).
  std::vector<StreamIDRef> HoldThreeStreamIDs() {
    // The login stores the serial number "SN-1", and the logout takes the device offline again.
    // The next LogIn is then handled as a fresh login, not as a repeated result for an online
    // device.
    LogIn(LoginResult(41, "SN-1"));
    m_srDevice->Logout();
    // The vector is sized first because AddStreamIDInfo fills the reference it is given. Callers
    // index it with ID minus 501, so 502 maps to position 1.
    std::vector<StreamIDRef> vecHeld(3);
    // Each stream ID is on its own camera (11, 12, 13), so each takes index 1 on that camera.
    m_srDevice->AddStreamIDInfo(vecHeld[0], 501, 11, "one", "S-one");
    m_srDevice->AddStreamIDInfo(vecHeld[1], 502, 12, "two", "S-two");
    m_srDevice->AddStreamIDInfo(vecHeld[2], 503, 13, "three", "S-three");
    return vecHeld;
  }

  // The records delivered since the last call.
  std::vector<DeviceRecord> NewRecords() {
    // Waits for delivery, copies every record and returns the part after m_nSeen, then moves
    // m_nSeen to the end. With 5 records and m_nSeen at 3 it returns records 3 and 4 and sets
    // m_nSeen to 5. Calling it and ignoring the result discards everything seen so far.
    WaitRecords();
    const std::vector<DeviceRecord> vecAll = m_records.Records();
    std::vector<DeviceRecord> vecNew(vecAll.begin() + static_cast<std::ptrdiff_t>(m_nSeen),
                                     vecAll.end());
    m_nSeen = vecAll.size();
    return vecNew;
  }

  // Like NewRecords, so it also consumes the records, but it keeps only their types for
  // order-sensitive comparisons.
  std::vector<int32_t> NewTypes() {
    std::vector<int32_t> vecTypes;
    for (const DeviceRecord& struRecord : NewRecords()) {
      vecTypes.push_back(struRecord.Type);
    }
    return vecTypes;
  }

  // A refused login request: false, the last error (0, |dwCode|) or, for 0, the last error
  // left alone, and no login task.
  void ExpectRefusedLogin(bool bPriority, uint32_t dwCode) {
    // The marker 77/77 lets the case dwCode == 0 show that Login left the last error untouched.
    Corelib::Error::SetLastError(Corelib::ErrorCode{77, 77});
    // Lets tasks posted by earlier calls report to the hub first, so the snapshot below already
    // counts them and the later comparison sees only what this Login call adds.
    WaitTasks();
    const size_t nQueued = m_hub.Logins().size();
    const uint32_t nPending = m_srDevice->GetPendingLogins();
    EXPECT_FALSE(m_srDevice->Login(false, bPriority));
    if (dwCode == 0) {
      ExpectLastError(77, 77);
    } else {
      ExpectLastError(0, dwCode);
    }
    // Any task the refused call had posted would have reported by now, so equal counts mean
    // nothing was queued and no pending login was added.
    WaitTasks();
    EXPECT_EQ(m_hub.Logins().size(), nQueued);
    EXPECT_EQ(m_srDevice->GetPendingLogins(), nPending);
  }

  // m_nSeen is the number of recorded entries NewRecords has already handed out, and m_srDevice is
  // the device under test, created in SetUp.
  CDeviceRecorder m_records;
  size_t m_nSeen = 0;
  DeviceRef m_srDevice;
};

// --- Login requests --------------------------------------------------------------------

// A new stream ID takes the smallest index its camera does not use, also after removals.
TEST_F(CTranscoderDeviceTest, NewStreamIDTakesTheSmallestFreeIndexOfItsCamera) {
  // Each step may first remove an earlier add, given by its position in vecAdded, and then adds a
  // stream ID on iCameraID, expecting iExpectedIndex.
  struct Step {
    int32_t iCameraID;
    int iRemove;  // the position (in adds) of a stream ID to remove first, or -1
    int32_t iExpectedIndex;
  };
  // Trace: camera 11 gets 1, 2 and 3, and camera 12 gets 1. Removing add 1 (index 2 on camera 11)
  // lets the next add take 2 again. Camera 11 then holds 1, 2 and 3, so the following add gets 4.
  // Removing add 0 frees 1 for the next add. Removing add 3 frees 1 on camera 12.
  const Step steps[] = {{11, -1, 1}, {11, -1, 2}, {11, -1, 3}, {12, -1, 1},
                        {11, 1, 2},  {11, -1, 4}, {11, 0, 1},  {12, 3, 1}};
  std::vector<StreamIDRef> vecAdded;
  for (const Step& step : steps) {
    if (step.iRemove >= 0) {
      m_srDevice->RemoveStreamIDInfo(vecAdded[static_cast<size_t>(step.iRemove)]);
    }
    StreamIDRef srNew;
    const size_t nAdded = vecAdded.size();
    // IDs 700 + n and serial strings "S-n" are unique per add, so only the camera decides which
    // index is taken.
    m_srDevice->AddStreamIDInfo(srNew, static_cast<vorlan::ID>(700 + nAdded), step.iCameraID, "cam",
                                "S-" + std::to_string(nAdded));
    ASSERT_TRUE(srNew);
    // The add number in the message shows which step failed.
    EXPECT_EQ(srNew->GetStreamIDIndex(), step.iExpectedIndex) << "add " << nAdded;
    vecAdded.push_back(srNew);
  }
}

TEST_F(CTranscoderDeviceTest, LoginOfAnOnlineDeviceAnswersFalseAndQueuesNothing) {
  // Once this result is handled the device is online, and both a queued and a priority request
  // must be refused, with the last error left as it was.
  LogIn(LoginResult(31, "SN-31"));
  for (bool bPriority : {false, true}) {
    SCOPED_TRACE(bPriority ? "priority" : "queued");
    ExpectRefusedLogin(bPriority, 0);
  }
}

// Two waiting requests without priority are accepted. The third is refused with code 114 and adds
// no task.
TEST_F(CTranscoderDeviceTest, ThirdWaitingLoginWithoutPriorityAnswers114) {
  ASSERT_TRUE(m_srDevice->Login(false, false));
  ASSERT_TRUE(m_srDevice->Login(false, false));
  ExpectRefusedLogin(false, 114);
}

TEST_F(CTranscoderDeviceTest, LoginOfARemovedDeviceAnswers2) {
  // After DeleteDevice, both kinds of request are refused with code 2.
  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(m_srDevice->GetID()));
  for (bool bPriority : {false, true}) {
    SCOPED_TRACE(bPriority ? "priority" : "queued");
    ExpectRefusedLogin(bPriority, 2);
  }
}

// Two queued requests fill the waiting places, yet three priority requests are still accepted.
// GetPendingLogins stays at 2, so it counts only requests without priority, while the hub and the
// fake SDK each see all 5.
TEST_F(CTranscoderDeviceTest, PriorityLoginsAreNotLimitedAndAnsweredLoginsFreeTheirPlace) {
  ASSERT_TRUE(m_srDevice->Login(false, false));
  ASSERT_TRUE(m_srDevice->Login(false, false));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(m_srDevice->Login(true, true));
  }
  EXPECT_EQ(m_srDevice->GetPendingLogins(), 2u);
  WaitTasks();
  const std::vector<CRecordingHub::LoginReport> vecReports = m_hub.Logins();
  ASSERT_EQ(vecReports.size(), 5u);
  EXPECT_EQ(std::count_if(vecReports.begin(), vecReports.end(),
                          [](const CRecordingHub::LoginReport& r) { return r.bPriority; }),
            3);
  EXPECT_EQ(GetFakeSdkCalls().nLogins, 5);

  // The result of one waiting login (the fake SDK refused it) frees one place.
  const auto itQueued =
      std::find_if(vecReports.begin(), vecReports.end(),
                   [](const CRecordingHub::LoginReport& r) { return !r.bPriority; });
  // Hands a queued request's report back to OnLogin as the hub would. The pending count drops from
  // 2 to 1, the device posts a login-failed record, and a new queued request fits again.
  m_srDevice->OnLogin(itQueued->struData, itQueued->bImport2Group, itQueued->bPriority);
  EXPECT_EQ(m_srDevice->GetPendingLogins(), 1u);
  EXPECT_EQ(NewTypes(), std::vector<int32_t>{CTranscoderDevice::kRecordLoginFailed});
  EXPECT_TRUE(m_srDevice->Login(false, false));
}

// --- Login results -----------------------------------------------------------------------

TEST_F(CTranscoderDeviceTest, FailedLoginPostsRecord1WithItsErrorAndChangesNothing) {
  // Three error pairs, one of them with module 0, each passed through unchanged to the failure
  // record.
  const struct {
    int32_t iModule;
    int32_t iCode;
  } kFailures[] = {{1, 7}, {6, 11}, {0, 113}};
  for (const auto& failure : kFailures) {
    SCOPED_TRACE(std::to_string(failure.iModule) + "/" + std::to_string(failure.iCode));
    // The result reports an alarm input, so an empty alarm-input list afterwards shows that a
    // failed result creates none.
    DeviceLoginData struData = LoginResult(50, "SN-F", {}, {AlarmEntry(0, 0)});
    struData.nErrorModule = failure.iModule;
    struData.nErrorCode = failure.iCode;
    LogIn(struData);
    // Exactly one record: the failure, for this device, carrying the module and code. The device
    // stays offline with no serial number.
    const std::vector<DeviceRecord> vecRecords = NewRecords();
    ASSERT_EQ(vecRecords.size(), 1u);
    EXPECT_EQ(vecRecords[0].DeviceID, m_srDevice->GetID());
    EXPECT_EQ(vecRecords[0].Type, CTranscoderDevice::kRecordLoginFailed);
    EXPECT_EQ(vecRecords[0].ErrorModule, failure.iModule);
    EXPECT_EQ(vecRecords[0].ErrorCode, failure.iCode);
    EXPECT_FALSE(m_srDevice->IsOnline());
    EXPECT_EQ(m_srDevice->GetSerialNo(), "");
    std::vector<AlarmInputRef> vecInputs;
    m_srDevice->GetAlarmInputs(vecInputs);
    EXPECT_TRUE(vecInputs.empty());
  }
}

// The device holds three stream IDs after a login with "SN-1"; a second login reports
// |strSerialNo| and |vecReported|.
struct StreamIDCase {
  // pszName names the instance (see the generator in INSTANTIATE_TEST_SUITE_P) and is what PrintTo
  // shows.
  const char* pszName;
  std::string strSerialNo;
  std::vector<StreamIDLoginEntry> vecReported;
  std::vector<int32_t> vecRemoved;                // in record order
  std::vector<std::pair<int32_t, bool>> vecKept;  // ID and presence, in list order
};

// Without this overload, gtest would print the parameter as raw bytes in failure messages.
void PrintTo(const StreamIDCase& c, std::ostream* pOut) { *pOut << c.pszName; }

class CStreamIDResultTest : public CTranscoderDeviceTest,
                            public ::testing::WithParamInterface<StreamIDCase> {};

TEST_P(CStreamIDResultTest, ReconcilesStreamIDsAndRows) {
  const StreamIDCase& c = GetParam();
  const std::vector<StreamIDRef> vecHeld = HoldThreeStreamIDs();
  // Drops the records from HoldThreeStreamIDs, so only the second login's records are compared.
  NewRecords();

  LogIn(LoginResult(42, c.strSerialNo, c.vecReported));

  // The expected sequence is one removal record per removed ID, in the case's order, followed by a
  // single logged-in record whose stream-ID field is -1.
  std::vector<TypedID> vecExpected;
  for (int32_t iRemoved : c.vecRemoved) {
    vecExpected.emplace_back(CTranscoderDevice::kRecordStreamIDRemoved, iRemoved);
  }
  vecExpected.emplace_back(CTranscoderDevice::kRecordLoggedIn, -1);
  std::vector<TypedID> vecRecords;
  for (const DeviceRecord& struRecord : NewRecords()) {
    vecRecords.emplace_back(struRecord.Type, struRecord.StreamIDInfoID);
  }
  EXPECT_EQ(vecRecords, vecExpected);

  // Pairs each held stream ID with its presence flag, in the device's list order, to compare with
  // vecKept.
  std::vector<std::pair<int32_t, bool>> vecHeldNow;
  std::vector<StreamIDRef> vecList;
  m_srDevice->GetStreamIDInfos(vecList);
  for (const StreamIDRef& srStreamID : vecList) {
    vecHeldNow.emplace_back(static_cast<int32_t>(srStreamID->GetID()), srStreamID->IsPresent());
  }
  EXPECT_EQ(vecHeldNow, c.vecKept);
  for (int32_t iRemoved : c.vecRemoved) {
    // A removed ID's object from vecHeld (position ID minus 501) is invalidated, and the device no
    // longer finds it by ID.
    EXPECT_FALSE(vecHeld[static_cast<size_t>(iRemoved - 501)]->IsValid()) << iRemoved;
    EXPECT_FALSE(m_srDevice->GetStreamIDInfo(static_cast<vorlan::ID>(iRemoved))) << iRemoved;
  }

  std::vector<StreamIDInfo> vecRows;
  TranscoderStreamIDInfoSession::Query(vecRows, DeviceID());
  std::vector<int32_t> vecRowIDs;
  for (const StreamIDInfo& struRow : vecRows) {
    vecRowIDs.push_back(struRow.ID);
  }
  // Rows and kept IDs are both sorted, so the comparison does not depend on the order in which
  // Query returns rows.
  std::sort(vecRowIDs.begin(), vecRowIDs.end());
  std::vector<int32_t> vecKeptIDs;
  for (const auto& kept : c.vecKept) {
    vecKeptIDs.push_back(kept.first);
  }
  std::sort(vecKeptIDs.begin(), vecKeptIDs.end());
  EXPECT_EQ(vecRowIDs, vecKeptIDs);

  // The same serial number is expected in memory and in the row, and the row's name is unchanged.
  EXPECT_EQ(m_srDevice->GetSerialNo(), c.strSerialNo);
  const TranscoderDevicePlugin::TranscoderDeviceInfo struRow = StoredDevice(m_srDevice->GetID());
  EXPECT_EQ(std::string(struRow.SN), c.strSerialNo);
  EXPECT_EQ(std::string(struRow.Name), "device");
}

// A login whose stream-ID list could not be read (refused as too large, garbled, timed out)
// keeps every stored stream ID and its row; the next login that reads the list reconciles.
TEST_F(CTranscoderDeviceTest, UnreadStreamIDListKeepsStoredStreamIDsUntilALoginReadsIt) {
  const std::vector<StreamIDRef> vecHeld = HoldThreeStreamIDs();
  int32_t lUserID = 42;
  // The error code varies, including 0, while bStreamIDListRead is false each time. That flag, not
  // the code, decides whether the list is reconciled.
  for (int32_t nSdkError : std::initializer_list<int32_t>{DNK_BUFFER_TOO_SMALL, DNK_PROTOCOL_ERROR,
                                                          DNK_NETWORK_RECV_TIMEOUT, 0}) {
    SCOPED_TRACE(nSdkError);
    NewRecords();
    // lUserID++ gives each login a new handle.
    DeviceLoginData struData = LoginResult(lUserID++, "SN-1");
    struData.bStreamIDListRead = false;
    struData.nStreamIDListError = nSdkError;
    LogIn(struData);
    EXPECT_TRUE(m_srDevice->IsOnline());
    std::vector<int32_t> vecTypes;
    for (const DeviceRecord& struRecord : NewRecords()) {
      vecTypes.push_back(struRecord.Type);
    }
    EXPECT_EQ(vecTypes, std::vector<int32_t>{CTranscoderDevice::kRecordLoggedIn});
    std::vector<StreamIDInfo> vecRows;
    ASSERT_TRUE(TranscoderStreamIDInfoSession::Query(vecRows, DeviceID()));
    EXPECT_EQ(vecRows.size(), 3u);
    std::vector<StreamIDRef> vecList;
    m_srDevice->GetStreamIDInfos(vecList);
    EXPECT_EQ(vecList.size(), 3u);
    // The logout makes the next pass a fresh login rather than a repeated result for an online
    // device.
    m_srDevice->Logout();
  }

  // The first login that reads a list keeps only what it reports: with just S-two, the rows for
  // 501 and 503 go and 502 remains.
  LogIn(LoginResult(lUserID, "SN-1", {StreamEntry("S-two")}));
  std::vector<StreamIDInfo> vecRows;
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Query(vecRows, DeviceID()));
  ASSERT_EQ(vecRows.size(), 1u);
  EXPECT_EQ(vecRows[0].ID, 502);
}

// Stream IDs on the device that no entity holds (an import whose answer was lost) are kept
// as unmanaged, in the device's order, once each; an unread list keeps what was known.
TEST_F(CTranscoderDeviceTest, ReportedStreamIDsNoEntityHoldsAreKeptAsUnmanaged) {
  HoldThreeStreamIDs();
  // S-three and S-one are held, S-two is not reported, and S-lost appears twice. S-other carries
  // false as its second argument.
  LogIn(LoginResult(42, "SN-1",
                    {StreamEntry("S-three"), StreamEntry("S-lost"), StreamEntry("S-one"),
                     StreamEntry("S-other", false), StreamEntry("S-lost")}));
  // Unmanaged entries follow the device's order and each appears once, even when it was reported
  // twice and regardless of the flag.
  const std::vector<std::string> vecExpected = {"S-lost", "S-other"};
  EXPECT_EQ(m_srDevice->GetUnmanagedStreamIDs(), vecExpected);
  std::vector<StreamIDRef> vecList;
  m_srDevice->GetStreamIDInfos(vecList);
  EXPECT_EQ(vecList.size(), 2u);  // S-two is gone from the device

  m_srDevice->Logout();
  // A result with an unread list leaves the unmanaged list as it was.
  DeviceLoginData struUnread = LoginResult(43, "SN-1");
  struUnread.bStreamIDListRead = false;
  LogIn(struUnread);
  EXPECT_EQ(m_srDevice->GetUnmanagedStreamIDs(), vecExpected);

  // Forgetting one name removes only that name.
  m_srDevice->ForgetUnmanagedStreamIDs({"S-lost"});
  EXPECT_EQ(m_srDevice->GetUnmanagedStreamIDs(), std::vector<std::string>{"S-other"});
}

// In the first case 502 is not reported, so it is removed, and S-one's false flag leaves 501 kept
// but not present. In the second case all three are reported and each takes its flag as presence.
// The generator uses pszName, so each name must be a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CStreamIDResultTest,
    ::testing::Values(
        StreamIDCase{"UnreportedStreamIDIsRemoved",
                     "SN-1",
                     {StreamEntry("S-three"), StreamEntry("S-one", false), StreamEntry("S-new")},
                     {502},
                     {{501, false}, {503, true}}},
        StreamIDCase{"ReportedStreamIDsTakeTheirFlags",
                     "SN-1",
                     {StreamEntry("S-two"), StreamEntry("S-one"), StreamEntry("S-three", false)},
                     {},
                     {{501, true}, {502, true}, {503, false}}}),
    [](const ::testing::TestParamInfo<StreamIDCase>& info) { return info.param.pszName; });

// Another device answering at the address keeps every stored stream ID and row, is said
// once per serial number and shown as replaced; the stored device coming back ends that, and
// Modify with unchanged settings takes the new device as this one.
TEST_F(CTranscoderDeviceTest, AnotherSerialNumberKeepsEveryStreamIDUntilModifyAcceptsIt) {
  HoldThreeStreamIDs();
  // The log is counted relative to its state before the test, so lines from earlier tests do not
  // matter.
  const std::string strSaid = "reports serial number SN-2 instead of SN-1";
  const int nSaidBefore = CountInLog(strSaid);
  NewRecords();
  // Checks the held count against both the in-memory list and the table rows, and the serial
  // number in memory and in the stored row.
  auto fnExpectHeld = [&](size_t nHeld, const std::string& strStored) {
    std::vector<StreamIDRef> vecList;
    m_srDevice->GetStreamIDInfos(vecList);
    EXPECT_EQ(vecList.size(), nHeld);
    EXPECT_EQ(CountRows("TranscoderStreamIDInfo"), static_cast<int>(nHeld));
    EXPECT_EQ(m_srDevice->GetSerialNo(), strStored);
    EXPECT_EQ(std::string(StoredDevice(m_srDevice->GetID()).SN), strStored);
  };
  int32_t lUserID = 50;
  // Two logins from the SN-2 device are handled as logged in and replaced. The three stream IDs
  // stay although only S-one is reported. The log line appears once for both, as the check after
  // the loop shows.
  for (int iRound = 0; iRound < 2; ++iRound) {
    LogIn(LoginResult(lUserID++, "SN-2", {StreamEntry("S-one")}));
    EXPECT_EQ(NewTypes(), std::vector<int32_t>{CTranscoderDevice::kRecordLoggedIn});
    EXPECT_TRUE(m_srDevice->IsOnline());
    EXPECT_TRUE(m_srDevice->IsReplaced());
    EXPECT_EQ(m_srDevice->GetReportedSerialNo(), "SN-2");
    fnExpectHeld(3, "SN-1");
    m_srDevice->Logout();
    NewRecords();
  }
  EXPECT_EQ(CountInLog(strSaid), nSaidBefore + 1);

  // The SN-1 device answering again clears the replaced state and the reported serial number, and
  // its list is reconciled: S-three is dropped, leaving 2.
  LogIn(LoginResult(lUserID++, "SN-1", {StreamEntry("S-one"), StreamEntry("S-two")}));
  EXPECT_FALSE(m_srDevice->IsReplaced());
  EXPECT_EQ(m_srDevice->GetReportedSerialNo(), "");
  fnExpectHeld(2, "SN-1");  // its own list again: S-three is gone from it
  m_srDevice->Logout();

  // After SN-1 came back, SN-2 is logged again, so the count rises to two.
  LogIn(LoginResult(lUserID++, "SN-2", {StreamEntry("S-two")}));
  EXPECT_TRUE(m_srDevice->IsReplaced());
  EXPECT_EQ(CountInLog(strSaid), nSaidBefore + 2);
  NewRecords();
  // Modify with the current name and settings takes SN-2 as the stored serial number and posts a
  // modified record. The held list is not reconciled until the next login reads it, at which point
  // it drops to S-two alone.
  EXPECT_TRUE(m_srDevice->Modify(m_srDevice->GetName(), m_srDevice->GetLoginParam()));
  EXPECT_EQ(NewTypes(), std::vector<int32_t>{CTranscoderDevice::kRecordModified});
  EXPECT_FALSE(m_srDevice->IsReplaced());
  fnExpectHeld(2, "SN-2");
  m_srDevice->Logout();
  LogIn(LoginResult(lUserID, "SN-2", {StreamEntry("S-two")}));
  fnExpectHeld(1, "SN-2");
}

// A flat view of one alarm input, used both for live objects and for stored rows.
struct ExpectedInput {
  int32_t iID;
  std::string strName;
  int32_t iIndex;
  int32_t iType;
  bool bState;
};

// EXPECT_EQ on vectors of ExpectedInput needs this comparison of all five fields.
bool operator==(const ExpectedInput& a, const ExpectedInput& b) {
  return a.iID == b.iID && a.strName == b.strName && a.iIndex == b.iIndex && a.iType == b.iType &&
         a.bState == b.bState;
}

// Gives failure messages a short form such as {4 A2 #1 t0 off}.
void PrintTo(const ExpectedInput& e, std::ostream* pOut) {
  *pOut << "{" << e.iID << " " << e.strName << " #" << e.iIndex << " t" << e.iType << " "
        << (e.bState ? "on" : "off") << "}";
}

// A first login reports |vecHeld| (IDs from 1 up); another device then creates two alarm
// inputs (the next two IDs); a second login of the device reports |vecReported|.
struct AlarmInputCase {
  const char* pszName;
  std::vector<AlarmInputLoginEntry> vecHeld;
  std::vector<AlarmInputLoginEntry> vecReported;
  std::vector<ExpectedInput> vecAfter;
  std::vector<TypedID> vecRecords;  // before record 0
};

void PrintTo(const AlarmInputCase& c, std::ostream* pOut) { *pOut << c.pszName; }

class CAlarmInputResultTest : public CTranscoderDeviceTest,
                              public ::testing::WithParamInterface<AlarmInputCase> {};

// The first login creates this device's inputs from ID 1 up. The other device then takes the next
// two IDs, so anything this device creates later must go above them. The logout makes the second
// login a fresh one.
TEST_P(CAlarmInputResultTest, ReconcilesAlarmInputsAndRows) {
  const AlarmInputCase& c = GetParam();
  LogIn(LoginResult(61, "SN-A", {}, c.vecHeld));
  const DeviceRef srOther = NewDevice("other");
  srOther->OnLogin(LoginResult(62, "SN-O", {}, {AlarmEntry(0, 0), AlarmEntry(1, 0)}), false, true);
  m_srDevice->Logout();
  std::vector<AlarmInputRef> vecBefore;
  // Snapshot of the objects before the second login, used to check which ones stay valid.
  m_srDevice->GetAlarmInputs(vecBefore);
  NewRecords();

  LogIn(LoginResult(63, "SN-A", {}, c.vecReported));

  std::vector<TypedID> vecExpected = c.vecRecords;
  vecExpected.emplace_back(CTranscoderDevice::kRecordLoggedIn, -1);
  std::vector<TypedID> vecRecords;
  for (const DeviceRecord& struRecord : NewRecords()) {
    vecRecords.emplace_back(struRecord.Type, struRecord.AlarmInputID);
  }
  EXPECT_EQ(vecRecords, vecExpected);

  std::vector<AlarmInputRef> vecInputs;
  m_srDevice->GetAlarmInputs(vecInputs);
  std::vector<ExpectedInput> vecAfter;
  for (const AlarmInputRef& srInput : vecInputs) {
    vecAfter.push_back(ExpectedInput{static_cast<int32_t>(srInput->GetID()), srInput->GetName(),
                                     srInput->GetAlarmInputNo(), srInput->GetAlarmInputType(),
                                     srInput->GetState()});
  }
  EXPECT_EQ(vecAfter, c.vecAfter);
  // An earlier object stays valid exactly when its ID is still among the expected inputs.
  for (const AlarmInputRef& srBefore : vecBefore) {
    const bool bKept = std::any_of(c.vecAfter.begin(), c.vecAfter.end(), [&](const auto& e) {
      return e.iID == static_cast<int32_t>(srBefore->GetID());
    });
    EXPECT_EQ(srBefore->IsValid(), bKept) << srBefore->GetID();
  }

  std::vector<AlarmInputInfo> vecRows;
  AlarmInputSession::Query(vecRows, DeviceID());
  std::sort(vecRows.begin(), vecRows.end(),
            [](const AlarmInputInfo& a, const AlarmInputInfo& b) { return a.ID < b.ID; });
  // Rows are compared with state set to false on both sides, so only ID, name, index and type are
  // checked against the table.
  std::vector<ExpectedInput> vecStored;
  for (const AlarmInputInfo& struRow : vecRows) {
    vecStored.push_back(ExpectedInput{struRow.ID, struRow.Name, struRow.AlarmInputNo,
                                      struRow.AlarmInputType, false});
  }
  std::vector<ExpectedInput> vecWanted = c.vecAfter;
  for (ExpectedInput& e : vecWanted) {
    e.bState = false;
  }
  std::sort(vecWanted.begin(), vecWanted.end(),
            [](const ExpectedInput& a, const ExpectedInput& b) { return a.iID < b.iID; });
  EXPECT_EQ(vecStored, vecWanted);
}

// Fewer reported inputs remove IDs 3 and then 2, from the end. More reported inputs get IDs 4 and
// 5 because 2 and 3 belong to the other device. A changed index or type keeps the ID at that
// position but renames it. An identical list changes only the states, and no records are posted
// beyond logged-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, CAlarmInputResultTest,
    ::testing::Values(
        AlarmInputCase{"FewerReportedTrimsFromTheEnd",
                       {AlarmEntry(0, 0), AlarmEntry(1, 0), AlarmEntry(2, 0)},
                       {AlarmEntry(0, 0, false)},
                       {{1, "A1", 0, 0, false}},
                       {{CTranscoderDevice::kRecordAlarmInputRemoved, 3},
                        {CTranscoderDevice::kRecordAlarmInputRemoved, 2}}},
        // IDs 2 and 3 went to the other device meanwhile.
        AlarmInputCase{"MoreReportedCreatesAfterTheTablesLargestID",
                       {AlarmEntry(0, 0)},
                       {AlarmEntry(0, 0), AlarmEntry(1, 0, false), AlarmEntry(2, 1)},
                       {{1, "A1", 0, 0, true}, {4, "A2", 1, 0, false}, {5, "D3", 2, 1, true}},
                       {{CTranscoderDevice::kRecordAlarmInputCreated, 4},
                        {CTranscoderDevice::kRecordAlarmInputCreated, 5}}},
        AlarmInputCase{"ChangedIndexOrTypeRenamesByPosition",
                       {AlarmEntry(0, 0), AlarmEntry(1, 0), AlarmEntry(2, 0)},
                       {AlarmEntry(0, 0), AlarmEntry(1, 1), AlarmEntry(6, 0, false)},
                       {{1, "A1", 0, 0, true}, {2, "D1", 1, 1, true}, {3, "A2", 6, 0, false}},
                       {}},
        AlarmInputCase{"SameListOnlyTakesStates",
                       {AlarmEntry(0, 0), AlarmEntry(1, 1)},
                       {AlarmEntry(0, 0, false), AlarmEntry(1, 1)},
                       {{1, "A1", 0, 0, false}, {2, "D2", 1, 1, true}},
                       {}}),
    [](const ::testing::TestParamInfo<AlarmInputCase>& info) { return info.param.pszName; });

TEST_F(CTranscoderDeviceTest, RepeatedResultForAnOnlineDevicePostsRecord0AndEndsASecondLogin) {
  // Brings the device online with handle 70, whose serial number, handle and empty alarm list must
  // survive every case below.
  LogIn(LoginResult(70, "SN-R"));
  NewRecords();
  const struct {
    const char* pszName;
    int32_t lUserID;
    std::vector<int32_t> vecLoggedOut;
  } kCases[] = {{"same handle", 70, {}}, {"no handle", -1, {}}, {"second login", 71, {71}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    // Clears the fake SDK's call log, so vecLoggedOut holds only this case's logouts.
    ResetFakeSdk();
    LogIn(LoginResult(c.lUserID, "SN-other", {StreamEntry("S-x")}, {AlarmEntry(0, 0)}));
    WaitTasks();
    EXPECT_EQ(GetFakeSdkCalls().vecLoggedOut, c.vecLoggedOut);
    EXPECT_EQ(NewTypes(), std::vector<int32_t>{CTranscoderDevice::kRecordLoggedIn});
    EXPECT_EQ(m_srDevice->GetUserID(), 70);
    EXPECT_EQ(m_srDevice->GetSerialNo(), "SN-R");
    std::vector<AlarmInputRef> vecInputs;
    m_srDevice->GetAlarmInputs(vecInputs);
    EXPECT_TRUE(vecInputs.empty());
  }
}

// --- Modify ------------------------------------------------------------------------------

TEST_F(CTranscoderDeviceTest, ModifyWithUnchangedValuesWritesAndPostsNothing) {
  const TranscoderDeviceLoginInfo struSettings = m_srDevice->GetLoginParam();
  // A row changed behind the device's back shows whether the device writes it.
  ASSERT_TRUE(TranscoderDeviceSession::UpdateBasicInfo(
      "outside", struSettings.LoginMode, struSettings.LoginAddress,
      static_cast<unsigned short>(struSettings.LoginPort), struSettings.UserName,
      struSettings.UserPwd, struSettings.LoginServerID, m_srDevice->GetID()));
  EXPECT_TRUE(m_srDevice->Modify("device", struSettings));
  EXPECT_EQ(std::string(StoredDevice(m_srDevice->GetID()).Name), "outside");
  EXPECT_TRUE(NewRecords().empty());
}

TEST_F(CTranscoderDeviceTest, ModifyToAnotherDevicesSettingsFailsWith108AndKeepsTheOldOnes) {
  const TranscoderDeviceLoginInfo struOld = m_srDevice->GetLoginParam();
  const DeviceRef srOther = NewDevice("other");
  // Clearing the last error first ensures that code 108 comes from this Modify call.
  Corelib::Error::SetLastError(Corelib::ErrorCode{});
  EXPECT_FALSE(m_srDevice->Modify("renamed", srOther->GetLoginParam()));
  ExpectLastError(0, 108);
  ExpectSameSettings(m_srDevice->GetLoginParam(), struOld);
  const TranscoderDevicePlugin::TranscoderDeviceInfo struRow = StoredDevice(m_srDevice->GetID());
  EXPECT_EQ(std::string(struRow.Name), "device");
  EXPECT_EQ(struRow.LoginPort, struOld.LoginPort);
  // The name given in the same call stays in memory, unsaved.
  EXPECT_EQ(m_srDevice->GetName(), "renamed");
  EXPECT_TRUE(NewRecords().empty());
}

TEST_F(CTranscoderDeviceTest, ModifyWritesTheRowButNotTheSerialNumberAndPostsRecord7) {
  // Logging in first gives the device the serial number SN-M, which every change must leave in the
  // row.
  LogIn(LoginResult(81, "SN-M"));
  NewRecords();
  struct Change {
    const char* pszName;
    // Captureless lambdas convert to this plain function pointer. Each lambda edits the name or
    // the settings it is handed.
    void (*apply)(std::string&, TranscoderDeviceLoginInfo&);
  };
  const Change kChanges[] = {
      {"name", [](std::string& n, TranscoderDeviceLoginInfo&) { n = "renamed"; }},
      {"port", [](std::string&, TranscoderDeviceLoginInfo& s) { s.LoginPort = 9100; }},
      {"password", [](std::string&, TranscoderDeviceLoginInfo& s) { s.UserPwd = "Other-Pwd-2"; }},
      {"server login and name",
       [](std::string& n, TranscoderDeviceLoginInfo& s) {
         // One change alters the mode, address, server ID, user and name together.
         n = "via server";
         s.LoginMode = TranscoderDevicePlugin::kLoginModeIPServer;
         s.LoginAddress = "ipserver.example";
         s.LoginServerID = "TX-0042";
         s.UserName = "operator";
       }},
  };
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.pszName);
    // Each change starts from the device's current values, so the changes build on one another.
    std::string strName = m_srDevice->GetName();
    TranscoderDeviceLoginInfo struSettings = m_srDevice->GetLoginParam();
    change.apply(strName, struSettings);
    EXPECT_TRUE(m_srDevice->Modify(strName, struSettings));

    const std::vector<DeviceRecord> vecRecords = NewRecords();
    ASSERT_EQ(vecRecords.size(), 1u);
    EXPECT_EQ(vecRecords[0].Type, CTranscoderDevice::kRecordModified);
    EXPECT_EQ(vecRecords[0].DeviceID, m_srDevice->GetID());
    EXPECT_EQ(vecRecords[0].Name, strName);
    ExpectSameSettings(vecRecords[0].LoginInfo, struSettings);

    const TranscoderDevicePlugin::TranscoderDeviceInfo struRow = StoredDevice(m_srDevice->GetID());
    EXPECT_EQ(std::string(struRow.Name), strName);
    // Rebuilds the settings from the stored row's fields so ExpectSameSettings can compare them.
    TranscoderDeviceLoginInfo struStored;
    struStored.LoginMode = struRow.LoginMode;
    struStored.LoginAddress = struRow.LoginAddress;
    struStored.LoginPort = struRow.LoginPort;
    struStored.UserName = struRow.UserName;
    struStored.UserPwd = struRow.UserPwd;
    struStored.LoginServerID = struRow.LoginServerID;
    ExpectSameSettings(struStored, struSettings);
    EXPECT_EQ(std::string(struRow.SN), "SN-M");
  }
}

// --- Arming ------------------------------------------------------------------------------

TEST_F(CTranscoderDeviceTest, GuardSwitchedOffWhileItsTaskRunsClosesTheChannelThatArrives) {
  for (bool bSetupFails : {false, true}) {
    SCOPED_TRACE(bSetupFails ? "set-up refused" : "channel opened");
    const DeviceRef srDevice = NewDevice(bSetupFails ? "refused" : "opened");
    CDeviceRecorder records;
    srDevice->AddObserver(&records);
    ResetFakeSdk();
    // With one failed setup the guard task's result carries handle -1. Without it, a channel is
    // opened and its handle returned.
    FailNextChannelSetups(bSetupFails ? 1 : 0);
    // The hub is shared by every device in the loop, so only the one new guard result is checked.
    const size_t nGuards = m_hub.Guards().size();

    // Switching off before the result is handled means OnGuard receives a result for a guard that
    // is already off. The test expects the device unarmed with no pending task, any opened channel
    // closed, and the stored guard flag false.
    ASSERT_TRUE(srDevice->SetGuard(true));  // offline: the task runs with handle -1
    ASSERT_TRUE(srDevice->SetGuard(false));
    WaitTasks();
    ASSERT_EQ(m_hub.Guards().size(), nGuards + 1);
    const DeviceGuard struResult = m_hub.Guards().back();
    EXPECT_EQ(struResult.lAlarmHandle == -1, bSetupFails);
    srDevice->OnGuard(struResult);

    EXPECT_FALSE(srDevice->IsArmed());
    EXPECT_EQ(srDevice->GetPendingGuardTasks(), 0u);
    EXPECT_EQ(GetFakeSdkCalls().vecClosedChannels,
              bSetupFails ? std::vector<int32_t>{} : std::vector<int32_t>{struResult.lAlarmHandle});
    bool bStored = true;
    // bStored starts as true, so a false value shows that Query wrote it.
    EXPECT_TRUE(DeviceGuardSession::Query(bStored, static_cast<int>(srDevice->GetID())));
    EXPECT_FALSE(bStored);
    WaitRecords();
    const std::vector<DeviceRecord> vecRecords = records.Records();
    // One record is posted either way: armed when a channel arrived, or arming-failed with the
    // result's error, module 1, when setup was refused.
    ASSERT_EQ(vecRecords.size(), 1u);
    if (bSetupFails) {
      EXPECT_EQ(vecRecords[0].Type, CTranscoderDevice::kRecordArmingFailed);
      EXPECT_EQ(vecRecords[0].ErrorModule, struResult.nErrorModule);
      EXPECT_EQ(vecRecords[0].ErrorCode, struResult.nErrorCode);
      EXPECT_EQ(vecRecords[0].ErrorModule, 1);
    } else {
      EXPECT_EQ(vecRecords[0].Type, CTranscoderDevice::kRecordArmed);
    }
    srDevice->RemoveObserver(&records);
  }
}

TEST_F(CTranscoderDeviceTest, GuardResultWhileAChannelIsOpenDoesNotLeakTheOlderChannel) {
  // Two guard tasks run: one from enabling the guard while offline and one from a login while
  // enabled but not armed.
  ASSERT_TRUE(m_srDevice->SetGuard(true));  // offline: one task
  LogIn(LoginResult(90, "SN-G"));           // online and not armed: a second task
  EXPECT_EQ(m_srDevice->GetPendingGuardTasks(), 2u);
  WaitTasks();
  const std::vector<DeviceGuard> vecResults = m_hub.Guards();
  ASSERT_EQ(vecResults.size(), 2u);
  NewRecords();

  // Handling the results in order arms the device while an older channel is open. The older handle
  // is closed, the newer one is kept, and each result posts an armed record.
  m_srDevice->OnGuard(vecResults[0]);
  m_srDevice->OnGuard(vecResults[1]);
  EXPECT_TRUE(m_srDevice->IsArmed());
  EXPECT_EQ(m_srDevice->GetPendingGuardTasks(), 0u);
  EXPECT_EQ(GetFakeSdkCalls().vecClosedChannels, std::vector<int32_t>{vecResults[0].lAlarmHandle});
  EXPECT_EQ(NewTypes(), (std::vector<int32_t>{CTranscoderDevice::kRecordArmed,
                                              CTranscoderDevice::kRecordArmed}));

  // Logout closes the channel still held, so both handles end up closed.
  m_srDevice->Logout();
  EXPECT_EQ(GetFakeSdkCalls().vecClosedChannels,
            (std::vector<int32_t>{vecResults[0].lAlarmHandle, vecResults[1].lAlarmHandle}));
  EXPECT_FALSE(m_srDevice->IsArmed());
}

TEST_F(CTranscoderDeviceTest, ChannelArrivingAfterLogoutIsClosedNotKept) {
  LogIn(LoginResult(91, "SN-L"));
  ASSERT_TRUE(m_srDevice->SetGuard(true));  // online: one guard task
  WaitTasks();
  const std::vector<DeviceGuard> vecResults = m_hub.Guards();
  ASSERT_FALSE(vecResults.empty());
  ASSERT_NE(vecResults.back().lAlarmHandle, -1);
  // The answer is handled only after the logout. ResetFakeSdk below clears the logout's calls, so
  // the closed list holds only what OnGuard closes.
  m_srDevice->Logout();  // before the answer reaches the device
  NewRecords();
  ResetFakeSdk();

  // A channel arriving for an offline device is closed and reported as arming failed, while the
  // guard stays enabled.
  m_srDevice->OnGuard(vecResults.back());
  EXPECT_FALSE(m_srDevice->IsArmed());
  EXPECT_TRUE(m_srDevice->IsGuardEnabled());
  EXPECT_EQ(GetFakeSdkCalls().vecClosedChannels,
            std::vector<int32_t>{vecResults.back().lAlarmHandle});
  EXPECT_EQ(NewTypes(), std::vector<int32_t>{CTranscoderDevice::kRecordArmingFailed});
}

// --- Logout ------------------------------------------------------------------------------

TEST_F(CTranscoderDeviceTest, LogoutStillWaitingWhenTheWorkThreadStopsEndsAtShutdown) {
  const DeviceRef srDevice = NewDevice("queued logout");
  srDevice->OnLogin(LoginResult(96, ""), false, true);
  ResetFakeSdk();
  // Holding the task slot for this device's ID makes the Logout task wait behind it.
  CLoopHold hold(TranscoderDevicePlugin::GetDeviceTaskPool(), srDevice->GetID());
  srDevice->Logout();  // waits behind the held task of the same device
  // Let the held task end only once Stop has begun (the loop refuses new tasks).
  std::thread opener([&hold] {
    for (;;) {
      auto* pProbe = new CFunctionTask([] {});
      if (!TranscoderDevicePlugin::GetDeviceTaskPool()->PostTask(pProbe)) {
        delete pProbe;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    hold.Open();
  });
  // Stop runs on this thread while the opener waits for it to start refusing tasks.
  TranscoderDevicePlugin::GetDeviceTaskPool()->Stop();
  opener.join();
  // The expectation is that shutdown still logs out handle 96, once.
  GetDeviceManagerInstance()->Shutdown();
  EXPECT_EQ(GetFakeSdkCalls().vecLoggedOut, std::vector<int32_t>{96});
}

TEST_F(CTranscoderDeviceTest, LogoutEndsTheHandleOnTheWorkThreadAndClearsStates) {
  // Two cases: -1 for a device that never logged in, and 95 for one that did.
  for (int32_t lUserID : {-1, 95}) {
    SCOPED_TRACE(lUserID);
    const DeviceRef srDevice = NewDevice("logout " + std::to_string(lUserID));
    CDeviceRecorder records;
    srDevice->AddObserver(&records);
    StreamIDRef srStreamID;
    // Distinct IDs (599 and 695) and serial strings per case keep the two devices' stream IDs
    // apart.
    srDevice->AddStreamIDInfo(srStreamID, static_cast<vorlan::ID>(600 + lUserID), 21, "cam",
                              "S-" + std::to_string(lUserID));
    if (lUserID != -1) {
      // Same (empty) serial number: the stream ID stays and is reported present.
      srDevice->OnLogin(LoginResult(lUserID, "", {StreamEntry(srStreamID->GetStreamID())},
                                    {AlarmEntry(0, 0), AlarmEntry(1, 0)}),
                        false, true);
      ASSERT_TRUE(srStreamID->IsPresent());
    }
    WaitRecords();
    // Counts existing records, so only those posted by the logout are checked.
    const size_t nBefore = records.Records().size();
    ResetFakeSdk();

    srDevice->Logout();
    WaitTasks();
    // The logout reaches the SDK with the device's handle, -1 included, and leaves the device with
    // handle -1.
    EXPECT_EQ(GetFakeSdkCalls().vecLoggedOut, std::vector<int32_t>{lUserID});
    EXPECT_EQ(srDevice->GetUserID(), -1);
    EXPECT_FALSE(srStreamID->IsPresent());
    std::vector<AlarmInputRef> vecInputs;
    srDevice->GetAlarmInputs(vecInputs);
    // Logout keeps the alarm inputs (two after the login) but turns every state off, and clears
    // the stream ID's presence.
    EXPECT_EQ(vecInputs.size(), lUserID == -1 ? 0u : 2u);
    for (const AlarmInputRef& srInput : vecInputs) {
      EXPECT_FALSE(srInput->GetState()) << srInput->GetID();
    }
    WaitRecords();
    // Exactly one record follows the logout: logged out.
    const std::vector<int32_t> vecTypes = records.Types();
    EXPECT_EQ(std::vector<int32_t>(vecTypes.begin() + static_cast<std::ptrdiff_t>(nBefore),
                                   vecTypes.end()),
              std::vector<int32_t>{CTranscoderDevice::kRecordLoggedOut});
    srDevice->RemoveObserver(&records);
  }
}

}  // namespace
}  // namespace devicetest
