/*
 * Builds the runtime each device test needs and the probes the tests read. SetUp gives each test a
 * fresh database home, a reset fake SDK, the recording hub as network data hub, a started device
 * task pool and a loaded device manager; TearDown undoes this in reverse. CRecordingHub keeps
 * login and guard reports under one mutex, and its readers return copies to the test thread.
 * CLoopHold posts one task that opens an "entered" gate and then blocks on a "release" gate, so
 * the loop stays occupied from construction until Open or destruction. The remaining helpers build
 * login data and read the shared database connection and the log file.
 */
#include "DeviceTestSupport.h"

#include <Corelib/Error.h>
#include <Corelib/Log.h>
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <Corelib/Task.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/SessionSQL.h"
#include "PluginContext.h"
#include "logical/WorkThread.h"

namespace devicetest {

using TranscoderDevicePlugin::CPluginContext;
using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::GetDeviceTaskPool;

namespace {

// The bound for every wait in this file: the gates and the idle waits of the task pool and notify
// loop fail the test after 10 s rather than hang it.
constexpr int kWaitMs = 10000;

Corelib::CMessageLoopForNotify* NotifyLoop() {
  return Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance();
}

}  // namespace

void CRecordingHub::NotifyDeviceLogin(const DeviceRef& srDevice, const DeviceLoginData& struParam,
                                      bool bImport2Group, bool bPriority) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Only the device's ID is kept, not the reference passed in.
  m_vecLogins.push_back(LoginReport{srDevice->GetID(), struParam, bImport2Group, bPriority});
}

void CRecordingHub::NotifyDeviceGuard(vorlan::ID, const DeviceGuard& struGuard) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_vecGuards.push_back(struGuard);
}

std::vector<CRecordingHub::LoginReport> CRecordingHub::Logins() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_vecLogins;
}

std::vector<DeviceGuard> CRecordingHub::Guards() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_vecGuards;
}

void CGate::Open() {
  // Notifies under the lock: a waiter may destroy the gate as soon as it sees it open.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bOpen = true;
  m_cv.notify_all();
}

bool CGate::Wait() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The predicate also covers an Open that came before Wait and spurious wakeups; false means the
  // gate stayed shut for the whole bound.
  return m_cv.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return m_bOpen; });
}

CLoopHold::CLoopHold(Corelib::CMessageLoopBase* pLoop)
    : CLoopHold([pLoop](Corelib::CTask* pTask) { return pLoop->PostTask(pTask); }) {}

CLoopHold::CLoopHold(TranscoderDevicePlugin::CDeviceTaskPool* pPool, uint32_t dwKey)
    : CLoopHold([pPool, dwKey](Corelib::CTask* pTask) {
        TranscoderDevicePlugin::CDeviceTaskPool::TaskPtr pOwned(pTask);
        const bool bPosted = pPool->PostTask(dwKey, std::move(pOwned));
        pOwned.release();  // left with the caller when refused
        return bPosted;
      }) {}

CLoopHold::CLoopHold(const std::function<bool(Corelib::CTask*)>& fnPost)
    : m_pEntered(std::make_shared<CGate>()), m_pRelease(std::make_shared<CGate>()) {
  // The task holds its own shared_ptr copies of both gates, so they stay alive while it still
  // waits, even after the CLoopHold is gone.
  auto* pTask = new CFunctionTask([pEntered = m_pEntered, pRelease = m_pRelease] {
    pEntered->Open();
    EXPECT_TRUE(pRelease->Wait());
  });
  // When the loop refuses the task, the constructor returns at once instead of waiting the full
  // bound for an entered gate nothing will open; a later Open on the release gate is then
  // harmless.
  if (!fnPost(pTask)) {
    delete pTask;
    ADD_FAILURE() << "the loop refused a task";
    return;
  }
  // Returns only once the loop is running the task, so anything posted after construction is
  // queued behind it.
  EXPECT_TRUE(m_pEntered->Wait());
}

// Opening again after an explicit Open only sets the flag once more, so destruction always
// releases the loop.
CLoopHold::~CLoopHold() { Open(); }

void CLoopHold::Open() { m_pRelease->Open(); }

CNotifyLoopHold::CNotifyLoopHold() : CLoopHold(NotifyLoop()) {}

TranscoderDevicePlugin::AlarmInputLoginEntry AlarmEntry(int32_t iIndex, int32_t iType,
                                                        bool bState) {
  TranscoderDevicePlugin::AlarmInputLoginEntry struEntry{};
  struEntry.iAlarmInputIndex = iIndex;
  struEntry.iAlarmInputType = iType;
  struEntry.byValid = bState ? 1 : 0;
  // The same iValue is set on every entry; only index, type and validity vary.
  struEntry.iValue = -1;
  return struEntry;
}

TranscoderDevicePlugin::StreamIDLoginEntry StreamEntry(const std::string& strStreamID,
                                                       bool bPresent) {
  TranscoderDevicePlugin::StreamIDLoginEntry struEntry =
      TranscoderDevicePlugin::MakeStreamIDLoginEntry(strStreamID);
  struEntry.byValid = bPresent ? 1 : 0;
  return struEntry;
}

DeviceLoginData LoginResult(
    int32_t lUserID, const std::string& strSerialNo,
    const std::vector<TranscoderDevicePlugin::StreamIDLoginEntry>& vecStreamIDs,
    const std::vector<TranscoderDevicePlugin::AlarmInputLoginEntry>& vecAlarmInputs) {
  DeviceLoginData struData;
  struData.lUserID = lUserID;
  struData.nDeviceType = 0x2201;
  struData.strSerialNo = strSerialNo;
  struData.vecStreamID = vecStreamIDs;
  struData.vecAlarmInput = vecAlarmInputs;
  struData.strLoginIP = "10.0.0.1";
  struData.wLoginPort = 8000;
  struData.bStreamIDListRead = true;
  return struData;
}

void CDeviceTest::SetUp() {
  // The home is opened before the manager's Load, and an ASSERT failure here ends SetUp before any
  // later step runs.
  m_pHome = std::make_unique<testsupport::CPluginDatabaseHome>();
  ASSERT_TRUE(m_pHome->Open());

  ResetFakeSdk();
  // The hub is installed before the pool starts, so every task report reaches m_hub.
  CPluginContext::Instance()->SetNetworkDataHub(&m_hub);
  ASSERT_TRUE(GetDeviceTaskPool()->Start());
  GetDeviceManagerInstance()->Load();
}

void CDeviceTest::TearDown() {
  // Stopping the pool and shutting down the manager come first; the notify loop is then drained
  // before the hub is detached and the home dropped.
  GetDeviceTaskPool()->Stop();
  GetDeviceManagerInstance()->Shutdown();
  WaitRecords();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  m_pHome.reset();
}

TranscoderDeviceLoginInfo CDeviceTest::UniqueLoginSettings() {
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginMode = TranscoderDevicePlugin::kLoginModeAddress;
  struLogin.LoginAddress = "10.0.0.1";
  // Ports count up from 8000 per fixture, e.g. 8000, 8001, so two devices in one test never share
  // login settings.
  struLogin.LoginPort = static_cast<uint32_t>(m_nNextPort++);
  struLogin.UserName = "admin";
  struLogin.UserPwd = "Device-Test-1";
  return struLogin;
}

DeviceRef CDeviceTest::NewDevice(const std::string& strName) {
  DeviceRef srDevice;
  EXPECT_TRUE(GetDeviceManagerInstance()->CreateDevice(srDevice, strName, UniqueLoginSettings()));
  return srDevice;
}

void CDeviceTest::WaitTasks() { ASSERT_TRUE(GetDeviceTaskPool()->WaitIdle(kWaitMs)); }

void CDeviceTest::WaitRecords() { ASSERT_TRUE(NotifyLoop()->WaitIdle(kWaitMs)); }

void CDeviceTest::ExpectLastError(uint32_t dwModule, uint32_t dwCode) {
  const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
  EXPECT_EQ(struError.dwModule, dwModule);
  EXPECT_EQ(struError.dwCode, dwCode);
}

TranscoderDevicePlugin::TranscoderDeviceInfo CDeviceTest::StoredDevice(vorlan::ID id) {
  std::vector<TranscoderDevicePlugin::TranscoderDeviceInfo> vecRows;
  TranscoderDevicePlugin::TranscoderDeviceSession::Query(vecRows);
  for (const auto& struRow : vecRows) {
    // A linear scan over all stored rows; the first with a matching ID wins.
    if (struRow.ID == static_cast<int32_t>(id)) {
      return struRow;
    }
  }
  return TranscoderDevicePlugin::TranscoderDeviceInfo();
}

int CDeviceTest::CountRows(const std::string& strTable) {
  Sqlite3DO::CSQLite3Recordset rs;
  // -1 covers both a failed query and an empty result; the table name is inserted unquoted.
  if (!TranscoderDevicePlugin::QuerySQL("SELECT COUNT(*) FROM " + strTable, rs) || rs.IsEOF()) {
    return -1;
  }
  return rs.GetInt(0);
}

void CDeviceTest::ExecRaw(const std::string& strSQL) {
  ASSERT_TRUE(TranscoderDevicePlugin::ExecSQL(strSQL)) << strSQL;
}

int CDeviceTest::CountInLog(const std::string& strText) {
  // The whole log file is read again on each call, so the count includes everything written so
  // far.
  std::ifstream logFile(Corelib::CSingleton<Corelib::details::CLog>::Instance()->GetLogFilePath());
  std::stringstream log;
  log << logFile.rdbuf();
  const std::string strLog = log.str();
  int nCount = 0;
  for (size_t nAt = strLog.find(strText); nAt != std::string::npos;
       nAt = strLog.find(strText, nAt + strText.size())) {
    ++nCount;
  }
  return nCount;
}

}  // namespace devicetest
