/*
 * Shared fixture for the runtime tests. SetUp gives each test a fresh plug-in database, a group
 * manager with one group, a slot-5 host interface and a network data hub registered in the plug-in
 * context, then starts the device task pool and loads the device manager; TearDown takes these
 * down again. CWorkThreadGate parks a task on the pool that waits on shared state, so work posted
 * behind it only queues until the gate opens. Settle and WaitForNotifyLoop drain the pool, Qt's
 * posted events and the notify message loop, so a test can check results right after them.
 */
#include "RuntimeTest.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>

#include "PluginContext.h"
#include "logical/FunctionTask.h"
#include "logical/WorkThread.h"

namespace runtimetest {

using TranscoderDevicePlugin::CFunctionTask;
using TranscoderDevicePlugin::CPluginContext;
using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::GetDeviceTaskPool;

namespace {

// Limit in milliseconds for each idle wait; a timeout fails the test through ASSERT_TRUE.
constexpr int kWaitMs = 10000;

}  // namespace

void CDeviceRecorder::UpdateTranscoderDeviceState(const Param& struParam) {
  // The mutex lets records be added and copied on different threads.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_vecRecords.push_back(struParam);
}

std::vector<CDeviceRecorder::Param> CDeviceRecorder::Records() const {
  // Returns a copy taken under the lock, so callers read it without holding the lock.
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_vecRecords;
}

std::vector<int32_t> CDeviceRecorder::Types() const {
  std::vector<int32_t> vecTypes;
  for (const Param& struParam : Records()) {
    vecTypes.push_back(struParam.Type);
  }
  return vecTypes;
}

CWorkThreadGate::CWorkThreadGate() : m_pState(std::make_shared<State>()) {
  std::shared_ptr<State> pState = m_pState;
  // The task holds its own shared_ptr to the state, so the state outlives the gate if the task
  // wakes late. It marks itself held, then blocks until bOpen.
  EXPECT_TRUE(GetDeviceTaskPool()->PostTask(new CFunctionTask([pState] {
    std::unique_lock<std::mutex> lock(pState->mutex);
    pState->bHeld = true;
    pState->changed.notify_all();
    pState->changed.wait(lock, [&] { return pState->bOpen; });
  })));
  // The constructor returns only once the task is running on a pool thread, so work posted after
  // that waits behind it.
  std::unique_lock<std::mutex> lock(m_pState->mutex);
  m_pState->changed.wait(lock, [&] { return m_pState->bHeld; });
}

// Opening releases the parked task, so the pool can run what queued behind it.
CWorkThreadGate::~CWorkThreadGate() { Open(); }

void CWorkThreadGate::Open() {
  std::lock_guard<std::mutex> lock(m_pState->mutex);
  m_pState->bOpen = true;
  m_pState->changed.notify_all();
}

void CRuntimeTest::SetUp() {
  m_pHome = std::make_unique<testsupport::CPluginDatabaseHome>();
  ASSERT_TRUE(m_pHome->Open());

  ResetFakeSdk();
  m_groupManager.AddGroup(1, QStringLiteral("Encoders"), 1);
  CPluginContext::Instance()->SetGroupManager(&m_groupManager);
  CPluginContext::Instance()->SetHostInterface5(&m_hostInterface5);
  m_pHub = std::make_unique<TranscoderDevicePlugin::CNetworkDataHub>();
  CPluginContext::Instance()->SetNetworkDataHub(m_pHub.get());
  ASSERT_TRUE(GetDeviceTaskPool()->Start());
  GetDeviceManagerInstance()->Load();
}

void CRuntimeTest::TearDown() {
  // The pool stops before the manager shuts down, and queued results are delivered first. The hub
  // leaves the context before it is destroyed, so the context never points at a freed hub.
  GetDeviceTaskPool()->Stop();
  QCoreApplication::sendPostedEvents();
  GetDeviceManagerInstance()->Shutdown();
  WaitForNotifyLoop();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  m_pHub.reset();
  CPluginContext::Instance()->SetHostInterface5(nullptr);
  CPluginContext::Instance()->SetGroupManager(nullptr);
  m_pHome.reset();
}

DeviceRef CRuntimeTest::CreateDevice(const std::string& strName) {
  TranscoderDevicePlugin::TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginAddress = "127.0.0.1";
  // Each device gets the next port, so no two devices share a login address and port.
  struLogin.LoginPort = static_cast<uint32_t>(m_nNextPort++);
  struLogin.UserName = "admin";
  struLogin.UserPwd = "Runtime-Test-1";
  DeviceRef srDevice;
  // EXPECT rather than ASSERT, because gtest's ASSERT works only in functions that return void.
  EXPECT_TRUE(GetDeviceManagerInstance()->CreateDevice(srDevice, strName, struLogin));
  return srDevice;
}

void CRuntimeTest::BringOnline(const DeviceRef& srDevice, int32_t lUserID, bool bImport2Group) {
  TranscoderDevicePlugin::DeviceLoginData struData;
  struData.lUserID = lUserID;
  struData.nDeviceType = 0x1234;
  struData.strSerialNo = "SN" + std::to_string(lUserID);
  struData.strLoginIP = "127.0.0.1";
  struData.wLoginPort = 8000;
  // Emitted on the GUI thread, the signal reaches the device at once.
  m_pHub->NotifyDeviceLogin(srDevice, struData, bImport2Group, true);
  ASSERT_EQ(srDevice->GetUserID(), lUserID);
}

// First the pool goes idle, then the results it queued are delivered, then the pool runs what
// those results posted, and last the notify loop drains.
void CRuntimeTest::Settle() {
  ASSERT_TRUE(GetDeviceTaskPool()->WaitIdle(kWaitMs));
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(GetDeviceTaskPool()->WaitIdle(kWaitMs));  // what the results posted in turn
  WaitForNotifyLoop();
}

void CRuntimeTest::WaitForNotifyLoop() {
  // Waits on the process-wide notify message loop.
  ASSERT_TRUE(Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(kWaitMs));
}

}  // namespace runtimetest
