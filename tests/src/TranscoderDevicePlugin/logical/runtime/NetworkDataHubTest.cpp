// The network data hub: results emitted on task threads reach the devices on the GUI
// thread; results nobody can take release what they hold.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include "RuntimeTest.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::CTranscoderDevice;
using TranscoderDevicePlugin::DeviceGuard;
using TranscoderDevicePlugin::DeviceLoginData;
using TranscoderDevicePlugin::GetDeviceManagerInstance;

// Helpers that emit results from threads of their own; the lambdas capture by reference.
class CNetworkDataHubTest : public CRuntimeTest {
 protected:
  // Emits on a thread of its own, as a task of the work-thread loop would.
  void NotifyLoginFromTask(const DeviceRef& srDevice, const DeviceLoginData& struData,
                           bool bImport2Group) {
    std::thread task([&] { m_pHub->NotifyDeviceLogin(srDevice, struData, bImport2Group, true); });
    // Joining before returning keeps srDevice and struData alive for as long as the emit runs.
    task.join();
  }
  void NotifyGuardFromTask(vorlan::ID idDevice, const DeviceGuard& struGuard) {
    std::thread task([&] { m_pHub->NotifyDeviceGuard(idDevice, struGuard); });
    task.join();
  }
};

struct LoginCase {
  const char* pszName;
  int32_t lUserID;
  int32_t nErrorModule;
  // nErrorCode 0 means the login succeeded. iExpectedRecord is the record type the observer should
  // then see.
  int32_t nErrorCode;
  bool bImport2Group;
  int32_t iExpectedRecord;
};

class CLoginResultTest : public CNetworkDataHubTest,
                         public ::testing::WithParamInterface<LoginCase> {};

TEST_P(CLoginResultTest, ArrivesOnTheGuiThreadOnlyThroughItsEventQueue) {
  const LoginCase& struCase = GetParam();
  const DeviceRef srDevice = CreateDevice("dev");
  CDeviceRecorder recorder;
  srDevice->AddObserver(&recorder);
  DeviceLoginData struData;
  struData.lUserID = struCase.lUserID;
  struData.nErrorModule = struCase.nErrorModule;
  struData.nErrorCode = struCase.nErrorCode;

  // Emitted from another thread, the signal is queued. Until sendPostedEvents runs, the device has
  // no record and its user ID stays -1.
  NotifyLoginFromTask(srDevice, struData, struCase.bImport2Group);
  WaitForNotifyLoop();
  EXPECT_TRUE(recorder.Records().empty());
  EXPECT_EQ(srDevice->GetUserID(), -1);

  QCoreApplication::sendPostedEvents();
  WaitForNotifyLoop();
  const std::vector<CDeviceRecorder::Param> vecRecords = recorder.Records();
  ASSERT_EQ(vecRecords.size(), 1u);
  EXPECT_EQ(vecRecords[0].Type, struCase.iExpectedRecord);
  EXPECT_EQ(vecRecords[0].ErrorModule, struCase.nErrorModule);
  EXPECT_EQ(vecRecords[0].ErrorCode, struCase.nErrorCode);
  // The user ID is taken only on success: 501 or 502, and -1 for "Failed".
  EXPECT_EQ(srDevice->GetUserID(), struCase.nErrorCode == 0 ? struCase.lUserID : -1);
  const auto& vecImports = m_hostInterface5.GetImportRequests();
  // An import request, category 8 and flag 0, is made only when bImport2Group is set.
  ASSERT_EQ(vecImports.size(), struCase.bImport2Group ? 1u : 0u);
  if (struCase.bImport2Group) {
    EXPECT_EQ(vecImports[0].DeviceID, srDevice->GetID());
    EXPECT_EQ(vecImports[0].PluginName, "TranscoderDevicePlugin");
    EXPECT_EQ(vecImports[0].Category, 8);
    EXPECT_EQ(vecImports[0].Flag, 0);
  }
  // The recorder is a local, so it must leave the device before it goes out of scope.
  srDevice->RemoveObserverSync(&recorder);
}

INSTANTIATE_TEST_SUITE_P(
    Results, CLoginResultTest,
    ::testing::Values(LoginCase{"Failed", -1, 1, 7, false, CTranscoderDevice::kRecordLoginFailed},
                      LoginCase{"LoggedIn", 501, 0, 0, false, CTranscoderDevice::kRecordLoggedIn},
                      LoginCase{"LoggedInForGroups", 502, 0, 0, true,
                                CTranscoderDevice::kRecordLoggedIn}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return info.param.pszName; });

TEST_F(CNetworkDataHubTest, LoginResultForRemovedDeviceIsDroppedAndItsSessionEnded) {
  const DeviceRef srDevice = CreateDevice("dev");
  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(srDevice->GetID()));
  // Lets the deletion's notifications drain before the recorder is added, so only what the late
  // login causes can be recorded.
  WaitForNotifyLoop();
  CDeviceRecorder recorder;
  srDevice->AddObserver(&recorder);
  DeviceLoginData struData;
  struData.lUserID = 503;

  NotifyLoginFromTask(srDevice, struData, false);
  Settle();

  // The late login is not applied: no record and no user ID. The session it opened, user ID 503,
  // is logged out through the fake SDK.
  EXPECT_EQ(srDevice->GetUserID(), -1);
  EXPECT_TRUE(recorder.Records().empty());
  EXPECT_EQ(GetFakeSdkCalls().vecLoggedOut, std::vector<int32_t>{503});
  srDevice->RemoveObserverSync(&recorder);
}

TEST_F(CNetworkDataHubTest, GuardResultForDeletedDeviceClosesOnlyAnOpenedChannel) {
  const DeviceRef srDevice = CreateDevice("dev");
  const vorlan::ID idDevice = srDevice->GetID();
  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(idDevice));
  DeviceGuard struRefused;
  struRefused.nErrorModule = 1;
  struRefused.nErrorCode = 12;
  DeviceGuard struOpened;
  struOpened.lAlarmHandle = 77;

  NotifyGuardFromTask(idDevice, struRefused);
  NotifyGuardFromTask(idDevice, struOpened);
  Settle();

  // The refused result has no handle and closes nothing. The opened one closes exactly its handle
  // 77, and the deleted device stays unarmed.
  EXPECT_EQ(GetFakeSdkCalls().vecClosedChannels, std::vector<int32_t>{77});
  EXPECT_FALSE(srDevice->IsArmed());
}

TEST_F(CNetworkDataHubTest, FourQuickGuardRequestsPostThreeTasks) {
  const DeviceRef srDevice = CreateDevice("dev");
  BringOnline(srDevice, 504);
  {
    // With the pool held, SetGuard and three Guard calls make four requests but leave three
    // pending guard tasks. After the gate opens, Settle runs all three, each a channel setup, and
    // the device ends armed.
    CWorkThreadGate gate;
    EXPECT_TRUE(srDevice->SetGuard(true));
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(srDevice->Guard());
    }
    EXPECT_EQ(srDevice->GetPendingGuardTasks(), 3u);
  }
  Settle();

  EXPECT_EQ(GetFakeSdkCalls().nChannelSetups, 3);
  EXPECT_EQ(srDevice->GetPendingGuardTasks(), 0u);
  EXPECT_TRUE(srDevice->IsArmed());
}

}  // namespace
}  // namespace runtimetest
