// The health model on a clock the test moves: states and reasons from login results, the
// failed tries, one event per device and outage (also for a device with thousands of stream
// IDs, and for a whole fleet going down at once), maintenance that silences every kind,
// drift reads that fail, another unit answering at a device's address.

#include <DevNetKit/DevNetKit.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FakeHealthClock.h"
#include "logical/PluginErrors.h"
#include "service/Health/HealthModel.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr qint64 kGraceMs = 10000;
constexpr qint64 kHoldMs = 30000;

class HealthModelTest : public ::testing::Test {
 protected:
  HealthModelTest() : m_model(m_clock, {kGraceMs, kHoldMs}) {
    QObject::connect(&m_model, &CHealthModel::SignalEvent,
                     [this](const HealthEvent& event) { m_vecEvents.push_back(event); });
  }

  void Add(vorlan::ID id, bool bOnline = true) {
    CHealthModel::Identity identity;
    identity.strName = QStringLiteral("Hall-%1").arg(id);
    identity.strAddress = QStringLiteral("192.0.2.%1").arg(id);
    identity.iPort = 8000;
    identity.strSerial = QStringLiteral("TRC%1").arg(id, 4, 10, QLatin1Char('0'));
    m_model.AddDevice(id, identity, bOnline, 2);
  }
  // Moves the clock in steps of 100 ms, asking for the alerts as the model's timer would.
  void Pass(qint64 llMs) {
    for (qint64 i = 0; i < llMs; i += 100) {
      m_clock.Advance(100);
      m_model.CheckAlerts();
    }
  }
  std::vector<EHealthEventKind> Kinds() const {
    std::vector<EHealthEventKind> vecKinds;
    for (const HealthEvent& event : m_vecEvents) {
      vecKinds.push_back(event.eKind);
    }
    return vecKinds;
  }
  int Count(EHealthEventKind eKind) const {
    int n = 0;
    for (const HealthEvent& event : m_vecEvents) {
      n += event.eKind == eKind ? 1 : 0;
    }
    return n;
  }

  testsupport::CFakeHealthClock m_clock;
  CHealthModel m_model;
  std::vector<HealthEvent> m_vecEvents;
};

TEST_F(HealthModelTest, LoginResultsGiveStateReasonAndSince) {
  struct Case {
    int iModule;
    int iCode;
    EHealthState eState;
  };
  const Case arrCases[] = {
      {1, DNK_PASSWORD_ERROR, EHealthState::kRefused},
      {1, DNK_USER_LOCKED, EHealthState::kRefused},
      {1, DNK_NETWORK_FAIL_CONNECT, EHealthState::kUnreachable},
      {1, DNK_NETWORK_RECV_TIMEOUT, EHealthState::kUnreachable},
      {1, DNK_IPSERVER_NOT_FOUND, EHealthState::kUnreachable},
      {6, 2, EHealthState::kUnreachable},
      {0, static_cast<int>(kErrorNotTranscoder), EHealthState::kWrongMode},
      {0, static_cast<int>(kErrorDuplicateLoginSettings), EHealthState::kOffline},
      {1, DNK_ALLOC_ERROR, EHealthState::kOffline},
  };
  Add(1, false);
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kConnecting);
  for (const Case& test : arrCases) {
    m_clock.Advance(1000);
    m_model.OnLoginFailed(1, test.iModule, test.iCode, QStringLiteral("why %1").arg(test.iCode));
    const DeviceHealth* pDevice = m_model.Find(1);
    EXPECT_EQ(pDevice->eState, test.eState) << test.iModule << "/" << test.iCode;
    EXPECT_EQ(pDevice->strReason, QStringLiteral("why %1").arg(test.iCode));
  }
  EXPECT_EQ(m_model.Find(1)->nFailures, 9);

  // "since" is when the state began, not the last result of the same state.
  m_clock.Advance(1000);
  const qint64 llOnlineAt = m_clock.NowMs();
  m_model.OnLoggedIn(1, 2);
  m_clock.Advance(5000);
  m_model.OnLoggedIn(1, 2);
  const DeviceHealth* pDevice = m_model.Find(1);
  EXPECT_EQ(pDevice->eState, EHealthState::kOnline);
  EXPECT_TRUE(pDevice->strReason.isEmpty());
  EXPECT_EQ(pDevice->llSinceMs, llOnlineAt);
  EXPECT_EQ(pDevice->nFailures, 0);          // since the device was last online
  EXPECT_EQ(pDevice->ullFailuresTotal, 9u);  // since the start

  // Logged in, but decoding: not healthy, and it says why.
  m_model.OnLoggedIn(1, 0);
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kWrongMode);
  EXPECT_EQ(m_model.Find(1)->strReason, CHealthModel::WorkModeReason(0));
  m_model.OnLoggedOut(1, true);
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kOffline);
  EXPECT_EQ(m_model.Find(1)->strReason, CHealthModel::ConnectionLostReason());
}

TEST_F(HealthModelTest, ADeviceWithThousandsOfStreamIDsGivesOneDownAndOneUp) {
  Add(1);
  m_model.SetStreamIDCount(1, 4096);
  m_model.OnLoggedOut(1, true);
  Pass(kGraceMs + 1000);
  ASSERT_EQ(m_vecEvents.size(), 1u);
  EXPECT_EQ(m_vecEvents[0].eKind, EHealthEventKind::kDown);
  EXPECT_EQ(m_vecEvents[0].strDevice, "Hall-1");
  EXPECT_EQ(m_vecEvents[0].strSerial, "TRC0001");
  EXPECT_EQ(m_vecEvents[0].strReason, CHealthModel::ConnectionLostReason());
  m_model.OnLoggedIn(1, 2);
  Pass(kHoldMs + 1000);
  ASSERT_EQ(m_vecEvents.size(), 2u);
  EXPECT_EQ(m_vecEvents[1].eKind, EHealthEventKind::kUp);
  EXPECT_EQ(m_model.Counts()[static_cast<size_t>(EHealthEventKind::kDown)], 1u);
  EXPECT_EQ(m_model.Counts()[static_cast<size_t>(EHealthEventKind::kUp)], 1u);
}

TEST_F(HealthModelTest, AFleetDownAtOnceGivesOneDownPerDevice) {
  for (vorlan::ID id = 1; id <= 64; ++id) {
    Add(id);
    m_model.SetStreamIDCount(id, 4096);
  }
  for (vorlan::ID id = 1; id <= 64; ++id) {
    m_model.OnLoginFailed(id, 1, DNK_NETWORK_FAIL_CONNECT, QStringLiteral("no answer"));
  }
  Pass(kGraceMs - 100);
  EXPECT_TRUE(m_vecEvents.empty());
  // Tries that fail again change nothing of the outage.
  for (vorlan::ID id = 1; id <= 64; ++id) {
    m_model.OnLoginFailed(id, 1, DNK_NETWORK_FAIL_CONNECT, QStringLiteral("no answer"));
  }
  Pass(5000);
  EXPECT_EQ(Count(EHealthEventKind::kDown), 64);
  EXPECT_EQ(m_vecEvents.size(), 64u);
  EXPECT_EQ(m_model.Find(64)->nFailures, 2);
}

TEST_F(HealthModelTest, MaintenanceGivesItsOwnEventsAndNoAlert) {
  Add(1);
  EXPECT_TRUE(m_model.SetMaintenance(1, true));
  EXPECT_FALSE(m_model.SetMaintenance(1, true));  // no change, no second event
  m_model.OnLoggedOut(1, true);
  Pass(kGraceMs * 3);
  m_model.OnWriteRefused(
      1, {QStringLiteral("cam1"), QStringLiteral("1920x1080"), QStringLiteral("out of range"), 0});
  m_model.OnLoggedIn(1, 2);
  Pass(kHoldMs * 2);
  EXPECT_TRUE(m_model.SetMaintenance(1, false));
  Pass(kHoldMs * 2);
  ASSERT_EQ(m_vecEvents.size(), 2u);
  EXPECT_EQ(m_vecEvents[0].eKind, EHealthEventKind::kMaintenanceOn);
  EXPECT_EQ(m_vecEvents[1].eKind, EHealthEventKind::kMaintenanceOff);
  // The refused write is kept for the view and the files all the same.
  EXPECT_EQ(m_model.Find(1)->lastRefused.strStream, "cam1");
  EXPECT_EQ(m_model.Find(1)->lastRefused.llWhenMs,
            testsupport::CFakeHealthClock::kStartMs + kGraceMs * 3);
}

TEST_F(HealthModelTest, ARefusedWriteIsOneEventWithItsStreamValueAndReason) {
  Add(1);
  m_model.OnWriteRefused(
      1, {QStringLiteral("cam1"), QStringLiteral("1920x1080"), QStringLiteral("out of range"), 0});
  ASSERT_EQ(m_vecEvents.size(), 1u);
  EXPECT_EQ(m_vecEvents[0].eKind, EHealthEventKind::kWriteRefused);
  EXPECT_TRUE(m_vecEvents[0].strReason.contains("cam1"));
  EXPECT_TRUE(m_vecEvents[0].strReason.contains("1920x1080"));
  EXPECT_TRUE(m_vecEvents[0].strReason.contains("out of range"));
}

TEST_F(HealthModelTest, ADriftIsAnnouncedOnceUntilItChangesAndItsEndIsNoEvent) {
  Add(1);
  const QString strDrift = QStringLiteral("1 difference: cam1 params.bitrate");
  m_model.SetDrift(1, strDrift);
  m_model.SetDrift(1, strDrift);  // the next login finds the same
  EXPECT_TRUE(m_model.Find(1)->bDrift);
  EXPECT_EQ(m_model.Find(1)->strDrift, strDrift);
  m_model.SetDrift(1, QStringLiteral("2 differences: cam1 params.bitrate, cam2 removed"));
  m_model.SetDrift(1, QString());
  EXPECT_FALSE(m_model.Find(1)->bDrift);
  m_model.OnBackupFailed(1, QStringLiteral("disk full"));
  ASSERT_EQ(m_vecEvents.size(), 3u);
  EXPECT_EQ(m_vecEvents[0].eKind, EHealthEventKind::kDrift);
  EXPECT_EQ(m_vecEvents[0].strReason, strDrift);
  EXPECT_EQ(m_vecEvents[1].eKind, EHealthEventKind::kDrift);
  EXPECT_EQ(m_vecEvents[2].eKind, EHealthEventKind::kBackupFailed);
  EXPECT_EQ(m_model.Counts()[static_cast<size_t>(EHealthEventKind::kDrift)], 2u);
}

// Whatever a device in maintenance does, only maintenance-on and maintenance-off are said;
// its row keeps what happened.
TEST_F(HealthModelTest, MaintenanceSilencesEveryKindOfEvent) {
  struct Case {
    const char* szName;
    std::function<void(CHealthModel&)> fnHappen;
  };
  const RefusedWrite refused{QStringLiteral("cam1"), QStringLiteral("1920x1080"),
                             QStringLiteral("out of range"), 0};
  const std::vector<Case> vecCases = {
      {"connection lost", [](CHealthModel& model) { model.OnLoggedOut(1, true); }},
      {"login refused",
       [](CHealthModel& model) {
         model.OnLoginFailed(1, 1, DNK_PASSWORD_ERROR, QStringLiteral("wrong password"));
       }},
      {"flapping",
       [this](CHealthModel& model) {
         for (int i = 0; i < 20; ++i) {
           model.OnLoggedOut(1, true);
           Pass(1000);
           model.OnLoggedIn(1, 2);
           Pass(1700);
         }
       }},
      {"drift", [](CHealthModel& model) { model.SetDrift(1, QStringLiteral("1 difference")); }},
      {"backup failed",
       [](CHealthModel& model) { model.OnBackupFailed(1, QStringLiteral("disk full")); }},
      {"drift read failed",
       [](CHealthModel& model) {
         model.OnDriftReadFailed(1, QStringLiteral("The device did not answer in time."));
       }},
      {"write refused", [&refused](CHealthModel& model) { model.OnWriteRefused(1, refused); }},
      {"replaced", [](CHealthModel& model) { model.OnLoggedIn(1, 2, QStringLiteral("TRC9999")); }},
  };
  for (const Case& test : vecCases) {
    SCOPED_TRACE(test.szName);
    m_model.RemoveDevice(1);
    m_vecEvents.clear();
    Add(1);
    ASSERT_TRUE(m_model.SetMaintenance(1, true));
    test.fnHappen(m_model);
    Pass(kHoldMs * 2);
    EXPECT_EQ(Kinds(), std::vector<EHealthEventKind>{EHealthEventKind::kMaintenanceOn});
  }
  // The row shows it all the same.
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kReplaced);
}

// What is still so when maintenance ends is said then, as what it is: a device still down
// after the grace time, another unit still answering, a drift read that fails again. What
// ended within maintenance is not.
TEST_F(HealthModelTest, WhatOutlastsMaintenanceIsSaidAfterIt) {
  Add(1);
  Add(2);
  Add(3);
  for (vorlan::ID id : {1u, 2u, 3u}) {
    ASSERT_TRUE(m_model.SetMaintenance(id, true));
  }
  m_model.OnLoggedOut(1, true);
  m_model.OnLoggedIn(2, 2, QStringLiteral("TRC9999"));
  m_model.OnDriftReadFailed(3, QStringLiteral("no answer"));
  m_model.OnDriftReadFailed(3, QStringLiteral("no answer"));
  Pass(kGraceMs * 2);
  m_vecEvents.clear();
  for (vorlan::ID id : {1u, 2u, 3u}) {
    ASSERT_TRUE(m_model.SetMaintenance(id, false));
  }
  m_model.OnDriftReadFailed(3, QStringLiteral("no answer"));
  Pass(kGraceMs + 1000);
  std::vector<std::pair<vorlan::ID, EHealthEventKind>> vecSaid;
  for (const HealthEvent& event : m_vecEvents) {
    if (event.eKind != EHealthEventKind::kMaintenanceOff) {
      vecSaid.emplace_back(event.id, event.eKind);
    }
  }
  EXPECT_EQ(vecSaid, (std::vector<std::pair<vorlan::ID, EHealthEventKind>>{
                         {3, EHealthEventKind::kDriftReadFailed},
                         {1, EHealthEventKind::kDown},
                         {2, EHealthEventKind::kReplaced}}));
}

// A drift check that cannot read the device is no failed version: said once an outage of the
// reads, until a check reads it again; the row says why the drift is not known.
TEST_F(HealthModelTest, AFailedDriftReadIsSaidOncePerOutage) {
  Add(1);
  for (int i = 0; i < 5; ++i) {
    m_clock.Advance(3000);
    m_model.OnDriftReadFailed(1, QStringLiteral("The device did not answer in time."));
  }
  EXPECT_EQ(m_model.Find(1)->strDriftReadError, "The device did not answer in time.");
  m_model.OnDriftRead(1);
  EXPECT_TRUE(m_model.Find(1)->strDriftReadError.isEmpty());
  m_model.OnDriftRead(1);
  m_model.OnDriftReadFailed(1, QStringLiteral("The connection to the device ended."));
  m_model.OnDriftReadFailed(1, QStringLiteral("The connection to the device ended."));
  EXPECT_EQ(Kinds(), (std::vector<EHealthEventKind>{EHealthEventKind::kDriftReadFailed,
                                                    EHealthEventKind::kDriftReadFailed}));
  EXPECT_EQ(m_vecEvents[0].strReason, "The device did not answer in time.");
  EXPECT_EQ(m_vecEvents[1].strReason, "The connection to the device ended.");
  EXPECT_EQ(m_model.Counts()[static_cast<size_t>(EHealthEventKind::kDriftReadFailed)], 2u);
  EXPECT_EQ(m_model.Counts()[static_cast<size_t>(EHealthEventKind::kBackupFailed)], 0u);
}

// Another unit at the device's address: not online, the reason names who answers, said once
// as "replaced" (never also as "down") until the stored unit answers again; then "up" after
// the hold time as for any outage.
TEST_F(HealthModelTest, AReplacedDeviceIsSaidOnceUntilTheStoredUnitAnswers) {
  Add(1);
  m_clock.Advance(1000);
  m_model.OnLoggedIn(1, 2, QStringLiteral("TRC9999"));
  const DeviceHealth* pDevice = m_model.Find(1);
  EXPECT_EQ(pDevice->eState, EHealthState::kReplaced);
  EXPECT_EQ(pDevice->strAnsweringSerial, "TRC9999");
  EXPECT_EQ(pDevice->strReason, CHealthModel::ReplacedReason("TRC9999", "TRC0001"));
  EXPECT_TRUE(pDevice->strReason.contains("TRC9999"));
  ASSERT_EQ(Kinds(), std::vector<EHealthEventKind>{EHealthEventKind::kReplaced});
  EXPECT_EQ(m_vecEvents[0].strSerial, "TRC0001");
  EXPECT_EQ(m_vecEvents[0].strReason, pDevice->strReason);

  // It stays so through a work-mode read, a reconnect of the other unit and the grace time.
  m_model.SetWorkMode(1, 0);
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kReplaced);
  m_model.OnLoggedOut(1, true);
  EXPECT_TRUE(m_model.Find(1)->strAnsweringSerial.isEmpty());
  Pass(kGraceMs * 2);
  m_model.OnLoggedIn(1, 2, QStringLiteral("TRC9999"));
  Pass(kGraceMs * 2);
  EXPECT_EQ(Kinds(), std::vector<EHealthEventKind>{EHealthEventKind::kReplaced});

  // The stored unit answers: online, and "up" after the hold time.
  m_model.OnLoggedIn(1, 2);
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kOnline);
  EXPECT_TRUE(m_model.Find(1)->strReason.isEmpty());
  Pass(kHoldMs + 1000);
  EXPECT_EQ(Kinds(),
            (std::vector<EHealthEventKind>{EHealthEventKind::kReplaced, EHealthEventKind::kUp}));

  // Again another unit: said again; then accepted as the device (Modify): online.
  m_model.SetAnsweringSerial(1, QStringLiteral("TRC7777"));
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kReplaced);
  EXPECT_EQ(m_vecEvents.back().eKind, EHealthEventKind::kReplaced);
  EXPECT_TRUE(m_vecEvents.back().strReason.contains("TRC7777"));
  m_model.SetIdentity(
      1, {QStringLiteral("Hall-1"), QStringLiteral("192.0.2.1"), 8000, QStringLiteral("TRC7777")});
  m_model.SetAnsweringSerial(1, QString());
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kOnline);
  // A device not logged in is not told who answers.
  m_model.OnLoggedOut(1, false);
  m_model.SetAnsweringSerial(1, QStringLiteral("TRC5555"));
  EXPECT_EQ(m_model.Find(1)->eState, EHealthState::kOffline);
  EXPECT_EQ(Count(EHealthEventKind::kReplaced), 2);
  EXPECT_EQ(Count(EHealthEventKind::kDown), 0);
}

TEST_F(HealthModelTest, TheNextTryIsTheBackOffsElseTheCyclesForAnOfflineDevice) {
  Add(1, false);
  Add(2, true);
  m_model.SetNextCycle(180000);
  const qint64 llCycleAt = m_clock.NowMs() + 180000;
  EXPECT_EQ(m_model.SnapshotOf(1).llNextTryMs, llCycleAt);
  EXPECT_EQ(m_model.SnapshotOf(2).llNextTryMs, 0);  // online: nothing to try
  m_model.SetNextTry(1, 4000);
  EXPECT_EQ(m_model.SnapshotOf(1).llNextTryMs, m_clock.NowMs() + 4000);
  m_model.SetNextTry(1, -1);
  EXPECT_EQ(m_model.SnapshotOf(1).llNextTryMs, llCycleAt);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
