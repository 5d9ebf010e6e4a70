// The device cycle: offline devices are asked to log in within their pending limit, online
// devices that should be armed but are not are armed again, everything else is left alone;
// each cycle tells when the next one runs. The reconnect back-off tells when it tries a
// device next, and when it stops.

#include <gtest/gtest.h>

#include <QTimer>
#include <utility>
#include <vector>

#include "RuntimeTest.h"
#include "logical/GlobalTimer.h"
#include "logical/ReconnectScheduler.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::CGlobalTimer;

// Adds nothing to CRuntimeTest: each test gets the fresh database, task pool and hub that its
// SetUp builds and its TearDown removes.
class CGlobalTimerTest : public CRuntimeTest {};

TEST_F(CGlobalTimerTest, StartRepeatsEveryThreeMinutesAndCycleWithoutDevicesPostsNothing) {
  CGlobalTimer timer;
  timer.Start();
  Settle();

  // The cycle's QTimer is looked up as a child of the timer object. 180000 ms is three minutes,
  // and it is not single-shot, so it repeats. With no devices, the first cycle that Start runs
  // posts no login and no channel setup.
  const QTimer* pTimer = timer.findChild<QTimer*>();
  ASSERT_NE(pTimer, nullptr);
  EXPECT_TRUE(pTimer->isActive());
  EXPECT_FALSE(pTimer->isSingleShot());
  EXPECT_EQ(pTimer->interval(), 180000);
  const FakeSdkCalls struCalls = GetFakeSdkCalls();
  EXPECT_EQ(struCalls.nLogins, 0);
  EXPECT_EQ(struCalls.nChannelSetups, 0);
}

TEST_F(CGlobalTimerTest, EachCycleTellsWhenTheNextRuns) {
  CGlobalTimer timer;
  std::vector<int> vecNext;
  // Timer and lambda live on the GUI thread, so each SignalCycle reaches the lambda at once. Start
  // runs one cycle and the explicit call a second, which gives two entries of 180000.
  QObject::connect(&timer, &CGlobalTimer::SignalCycle,
                   [&](int iNextMs) { vecNext.push_back(iNextMs); });
  timer.Start();
  timer.OnDeviceCycleTimer();
  EXPECT_EQ(vecNext, (std::vector<int>{180000, 180000}));
}

TEST_F(CGlobalTimerTest, TheBackOffTellsItsNextTryAndItsEnd) {
  const DeviceRef srDevice = CreateDevice("lost");
  TranscoderDevicePlugin::CReconnectScheduler* pScheduler = m_pHub->GetReconnectScheduler();
  std::vector<std::pair<vorlan::ID, int>> vecTries;
  QObject::connect(pScheduler, &TranscoderDevicePlugin::CReconnectScheduler::SignalNextTry,
                   [&](vorlan::ID id, int iDelayMs) { vecTries.emplace_back(id, iDelayMs); });
  pScheduler->Watch(srDevice->GetID());
  // Only the first Watch emits SignalNextTry, with kFirstDelayMs. Once the device is online,
  // Settle emits a delay of -1 as the end of the back-off and stops watching it.
  pScheduler->Watch(srDevice->GetID());  // watched already: no second back-off
  ASSERT_EQ(vecTries.size(), 1u);
  EXPECT_EQ(vecTries[0].first, srDevice->GetID());
  EXPECT_EQ(vecTries[0].second, TranscoderDevicePlugin::CReconnectScheduler::kFirstDelayMs);
  // Back: no more tries.
  BringOnline(srDevice, 7);
  pScheduler->Settle(srDevice->GetID());
  ASSERT_EQ(vecTries.size(), 2u);
  EXPECT_EQ(vecTries[1].second, -1);
  EXPECT_FALSE(pScheduler->IsWatching(srDevice->GetID()));
}

TEST_F(CGlobalTimerTest, OfflineDeviceGetsOneLoginPerCycleWithinItsPendingLimit) {
  const DeviceRef srDevice = CreateDevice("offline");
  CGlobalTimer timer;
  {
    // While the gate holds the pool, logins only queue. The pending count goes 1 after Start and 2
    // after the next cycle, then stays at 2, because the third cycle is refused at the pending
    // limit.
    CWorkThreadGate gate;
    timer.Start();  // the first cycle runs at once
    EXPECT_EQ(srDevice->GetPendingLogins(), 1u);
    timer.OnDeviceCycleTimer();
    EXPECT_EQ(srDevice->GetPendingLogins(), 2u);
    timer.OnDeviceCycleTimer();
    EXPECT_EQ(srDevice->GetPendingLogins(), 2u);
  }
  // Opening the gate lets both queued logins run. The device stays offline, its pending count
  // drops to 0, and a later cycle may post a third login.
  Settle();
  EXPECT_EQ(GetFakeSdkCalls().nLogins, 2);
  EXPECT_EQ(srDevice->GetPendingLogins(), 0u);
  EXPECT_FALSE(srDevice->IsOnline());

  timer.OnDeviceCycleTimer();
  Settle();
  EXPECT_EQ(GetFakeSdkCalls().nLogins, 3);
}

struct OnlineCase {
  const char* pszName;
  bool bGuard;
  // bGuard is whether guard is set at all. nExpectedSetups counts the channel setups the cycle
  // alone makes.
  bool bChannelLost;  // the last arming failed
  int nExpectedSetups;
};

class COnlineDeviceCycleTest : public CGlobalTimerTest,
                               public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(COnlineDeviceCycleTest, IsArmedAgainOnlyWhenItsChannelIsMissing) {
  const OnlineCase& struCase = GetParam();
  const DeviceRef srDevice = CreateDevice("online");
  BringOnline(srDevice, 601);
  if (struCase.bGuard) {
    // Failing one setup leaves the device online but unarmed, which is the ChannelLost case.
    // ResetFakeSdk then clears the counters, so only the cycle's calls are counted.
    FailNextChannelSetups(struCase.bChannelLost ? 1 : 0);
    srDevice->SetGuard(true);
    Settle();
    ASSERT_EQ(srDevice->IsArmed(), !struCase.bChannelLost);
  }
  ResetFakeSdk();

  CGlobalTimer timer;
  timer.OnDeviceCycleTimer();
  Settle();

  const FakeSdkCalls struCalls = GetFakeSdkCalls();
  EXPECT_EQ(struCalls.nLogins, 0);
  // Only ChannelLost gets a setup. No case logs in again, and the user ID 601 is kept.
  EXPECT_EQ(struCalls.nChannelSetups, struCase.nExpectedSetups);
  EXPECT_EQ(srDevice->IsArmed(), struCase.bGuard);
  EXPECT_EQ(srDevice->GetUserID(), 601);
}

INSTANTIATE_TEST_SUITE_P(GuardStates, COnlineDeviceCycleTest,
                         ::testing::Values(OnlineCase{"GuardOff", false, false, 0},
                                           OnlineCase{"Armed", true, false, 0},
                                           OnlineCase{"ChannelLost", true, true, 1}),
                         [](const ::testing::TestParamInfo<OnlineCase>& info) {
                           // The case name becomes the test's name suffix.
                           return info.param.pszName;
                         });

}  // namespace
}  // namespace runtimetest
