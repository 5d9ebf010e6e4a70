// Another program holds the database's write lock (as the sqlite3 shell or a backup tool can)
// while the thread that runs the window changes devices: no event-loop turn waits for the lock
// longer than a short bound, nothing that thread changed meanwhile is lost, and a read that
// cannot see the waiting changes fails with the lock named instead of answering without them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DatabaseSession/StorageErrors.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DatabaseSession/WaitingWrites.h"
#include "DeviceTestSupport.h"
#include "EventLoopProbe.h"
#include "EventPump.h"
#include "SanitizerBuild.h"
#include "SqliteFile.h"
#include "logical/AlarmInput.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace devicetest {
namespace {

using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::TranscoderStreamIDInfoSession;
using TranscoderDevicePlugin::WaitingWriteCount;

// The longest turn allowed while the lock is held: the bounded wait and the turn's own work.
constexpr long long kLongestTurnMs =
    testsupport::GuiPauseBoundMs(TranscoderDevicePlugin::kBoundedBusyTimeoutMs + 100);
constexpr int kLockHeldMs = 1500;
constexpr int kImportedStreamIDs = 20;

int g_argc = 1;
char g_szProgram[] = "device_manager_tests";
char* g_argv[] = {g_szProgram, nullptr};

class CDatabaseLockTest : public CDeviceTest {
 public:
  void SetUp() override {
    m_pApp = std::make_unique<QCoreApplication>(g_argc, g_argv);
    CDeviceTest::SetUp();
    TranscoderDevicePlugin::BoundDatabaseWaits();
    TranscoderDevicePlugin::SetWritesWaitHandler(
        [this](const std::string& strReason) { m_vecNotices.push_back(strReason); });
  }
  void TearDown() override {
    TranscoderDevicePlugin::SetWritesWaitHandler({});
    TranscoderDevicePlugin::FinishWaitingWrites();
    CDeviceTest::TearDown();
    m_pApp.reset();
  }

  // Runs |fnChange| on this thread while another connection holds the lock, turns the event
  // loop on until the lock has been held kLockHeldMs, releases it and waits until nothing
  // waits any more. Answers the longest event-loop turn meanwhile, less the time the
  // thread stood ready for a core.
  qint64 ChangeWhileLocked(const std::function<void()>& fnChange) {
    testsupport::CEventLoopProbe probe;
    {
      testsupport::CSqliteFileLock lock(m_pHome->DatabasePath());
      simtest::PumpUntil([] { return false; }, 20);
      fnChange();
      simtest::PumpUntil([] { return false; }, kLockHeldMs);
      EXPECT_GT(WaitingWriteCount(), 0u) << "kept, not written through the lock";
    }
    EXPECT_TRUE(simtest::PumpUntil([] { return WaitingWriteCount() == 0; }, 10000));
    return probe.MaxOwnGapMs();
  }

  std::vector<std::string> OnFile(const std::string& strSQL) const {
    return testsupport::QueryOnFile(m_pHome->DatabasePath(), strSQL);
  }

  std::unique_ptr<QCoreApplication> m_pApp;
  std::vector<std::string> m_vecNotices;
  DeviceRef m_srDevice;
};

class CDatabaseLockCaseTest;

struct LockCase {
  const char* pszName;
  std::function<void(CDatabaseLockCaseTest&)> fnBefore;  // with the lock free
  std::function<void(CDatabaseLockCaseTest&)> fnChange;  // while another program holds it
  std::function<void(CDatabaseLockCaseTest&)> fnCheck;   // once it is free again
};

class CDatabaseLockCaseTest : public CDatabaseLockTest,
                              public ::testing::WithParamInterface<LockCase> {
 public:
  using CDatabaseLockTest::NewDevice;
  using CDatabaseLockTest::UniqueLoginSettings;

  // The stream IDs of the device in memory and on file, as "ID:StreamID".
  std::set<std::string> HeldStreamIDs() const {
    std::vector<CTranscoderDevice::StreamIDRef> vecHeld;
    m_srDevice->GetStreamIDInfos(vecHeld);
    std::set<std::string> setHeld;
    for (const auto& srStreamID : vecHeld) {
      setHeld.insert(std::to_string(srStreamID->GetID()) + ":" + srStreamID->GetStreamID());
    }
    return setHeld;
  }
  std::set<std::string> StoredStreamIDs() const {
    const std::vector<std::string> vecRows = OnFile(
        "SELECT ID || ':' || StreamID FROM TranscoderStreamIDInfo WHERE "
        "TranscoderDeviceID = " +
        std::to_string(m_srDevice->GetID()));
    return std::set<std::string>(vecRows.begin(), vecRows.end());
  }
  // Adds |nCount| stream IDs as an import does: each takes the next free row ID.
  void ImportStreamIDs(int nCount, const std::string& strPrefix) {
    for (int i = 0; i < nCount; ++i) {
      const int iMaxID = TranscoderStreamIDInfoSession::GetMaxID();
      ASSERT_GE(iMaxID, 0);
      CTranscoderDevice::StreamIDRef srStreamID;
      m_srDevice->AddStreamIDInfo(srStreamID, static_cast<vorlan::ID>(iMaxID + 1), 100 + i, "cam",
                                  strPrefix + std::to_string(i));
    }
  }
};

const LockCase kLockCases[] = {
    {"LoginResult",
     [](CDatabaseLockCaseTest& test) {
       test.m_srDevice = test.NewDevice("login");
       test.ImportStreamIDs(3, "S");
     },
     [](CDatabaseLockCaseTest& test) {
       // The first serial number, one stream ID gone from the device, two new alarm inputs.
       test.m_srDevice->OnLogin(LoginResult(7, "SN-LOCKED", {StreamEntry("S0"), StreamEntry("S1")},
                                            {AlarmEntry(0, 0), AlarmEntry(1, 0)}),
                                false, false);
     },
     [](CDatabaseLockCaseTest& test) {
       const std::string strID = std::to_string(test.m_srDevice->GetID());
       EXPECT_EQ(test.OnFile("SELECT SN FROM TranscoderDevice WHERE ID = " + strID),
                 std::vector<std::string>{"SN-LOCKED"});
       EXPECT_EQ(test.StoredStreamIDs().size(), 2u);
       EXPECT_EQ(test.StoredStreamIDs(), test.HeldStreamIDs());
       std::vector<CTranscoderDevice::AlarmInputRef> vecInputs;
       test.m_srDevice->GetAlarmInputs(vecInputs);
       ASSERT_EQ(vecInputs.size(), 2u);
       for (const auto& srInput : vecInputs) {
         EXPECT_EQ(test.OnFile("SELECT TranscoderDeviceID FROM AlarmInput WHERE ID = " +
                               std::to_string(srInput->GetID())),
                   std::vector<std::string>{strID});
       }
     }},
    {"DeviceAdded", [](CDatabaseLockCaseTest&) {},
     [](CDatabaseLockCaseTest& test) {
       EXPECT_TRUE(GetDeviceManagerInstance()->CreateDevice(test.m_srDevice, "added",
                                                            test.UniqueLoginSettings()));
     },
     [](CDatabaseLockCaseTest& test) {
       ASSERT_TRUE(test.m_srDevice);
       const std::string strID = std::to_string(test.m_srDevice->GetID());
       EXPECT_EQ(test.OnFile("SELECT Name FROM TranscoderDevice WHERE ID = " + strID),
                 std::vector<std::string>{"added"});
       EXPECT_EQ(test.OnFile("SELECT COUNT(*) FROM DeviceEvent WHERE DeviceID = " + strID),
                 std::vector<std::string>{"11"});
       EXPECT_EQ(test.OnFile("SELECT AutoGuard FROM DeviceGuard WHERE DeviceID = " + strID),
                 std::vector<std::string>{"0"});
     }},
    {"StreamIDsImported",
     [](CDatabaseLockCaseTest& test) {
       test.m_srDevice = test.NewDevice("import");
       test.ImportStreamIDs(1, "before-");
     },
     [](CDatabaseLockCaseTest& test) { test.ImportStreamIDs(kImportedStreamIDs, "locked-"); },
     [](CDatabaseLockCaseTest& test) {
       // Every row with the ID its entity holds: none was given a stored row's ID.
       EXPECT_EQ(test.StoredStreamIDs().size(), static_cast<size_t>(kImportedStreamIDs + 1));
       EXPECT_EQ(test.StoredStreamIDs(), test.HeldStreamIDs());
     }},
};

TEST_P(CDatabaseLockCaseTest, NoLongTurnAndEveryChangeReachesTheFile) {
  const LockCase& lockCase = GetParam();
  lockCase.fnBefore(*this);
  ASSERT_FALSE(HasFatalFailure());
  const qint64 llLongestTurnMs = ChangeWhileLocked([&] { lockCase.fnChange(*this); });
  EXPECT_LE(llLongestTurnMs, kLongestTurnMs);
  ASSERT_EQ(m_vecNotices.size(), 1u);
  EXPECT_NE(m_vecNotices[0].find("locked by another program"), std::string::npos);
  lockCase.fnCheck(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, CDatabaseLockCaseTest, ::testing::ValuesIn(kLockCases),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                           return std::string(info.param.pszName);
                         });

// While changes wait, the file lacks them: a read of it fails with the lock named.
TEST_F(CDatabaseLockTest, ReadWhileChangesWaitFailsWithTheLockNamed) {
  m_srDevice = NewDevice("read");
  std::vector<std::string> vecFailures;
  TranscoderDevicePlugin::SetStorageFailureHandler(
      [&](const std::string& strMessage) { vecFailures.push_back(strMessage); });
  testsupport::CSqliteFileLock lock(m_pHome->DatabasePath());
  EXPECT_TRUE(m_srDevice->Modify("renamed", m_srDevice->GetLoginParam()));
  EXPECT_EQ(CountRows("TranscoderDevice"), -1);
  ASSERT_EQ(vecFailures.size(), 1u);
  EXPECT_NE(vecFailures[0].find("the database is locked by another program"), std::string::npos);
  lock.Release();
  EXPECT_TRUE(simtest::PumpUntil([] { return WaitingWriteCount() == 0; }, 10000));
  EXPECT_EQ(OnFile("SELECT Name FROM TranscoderDevice"), std::vector<std::string>{"renamed"});
  TranscoderDevicePlugin::SetStorageFailureHandler({});
}

}  // namespace
}  // namespace devicetest
