// The plug-in, loaded as the host loads it, against devices that go away and come back,
// and through start/stop rounds: a restarted device is seen, logged in and armed again;
// stopping ends every login and alarm channel, quickly, and leaves nothing behind.

#include <DevNetKit/DevNetKit.h>
#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "EventLoopProbe.h"
#include "PluginHarness.h"
#include "SanitizerBuild.h"
#include "SqliteFile.h"
#include "TempDataHome.h"

namespace {

using simtest::PumpUntil;

constexpr const char* kPassword = "Lifecycle-Pass-8";
constexpr int32_t kRecordLoggedIn = 0;
constexpr int32_t kRecordLoggedOut = 2;
constexpr int32_t kRecordArmed = 12;

class CDeviceLifecycleTest : public ::testing::Test {
 protected:
  // Starts |iDevices| simulated devices and stores them in a fresh data directory.
  void StartDevices(int iDevices) {
    ASSERT_TRUE(m_home.IsValid());
    m_home.Activate();
    setenv("LIFECYCLE_SIM_PASSWORD", kPassword, 1);
    ASSERT_TRUE(m_sim.Start({"--devices", std::to_string(iDevices), "--password-env",
                             "LIFECYCLE_SIM_PASSWORD", "--alarm-inputs", "1"}))
        << m_sim.StartOutput();
    ASSERT_NO_FATAL_FAILURE(simtest::LoadAndCreateDatabase(m_loader, m_pPlugin));
    ASSERT_TRUE(simtest::StoreDevices(m_home.FilePath("TranscoderDevice"), m_sim, kPassword));
  }

  void TearDown() override {
    if (m_bStarted) {
      StopPlugin();
    }
  }

  // Starts the plug-in and its cycle; answers once every device is online.
  bool StartPlugin() { return InitPlugin() && StartCycle(); }

  // Starts the plug-in without its window and cycle, and observes its devices.
  bool InitPlugin() {
    if (!m_pPlugin->Init()) {
      return false;
    }
    m_bStarted = true;
    m_pManager = m_pPlugin->GetAbstractTranscoderDeviceManager();
    m_pManager->GetDeviceObjects(m_vecDevices);
    for (vorlan::IAbstractTranscoderDevice* pDevice : m_vecDevices) {
      pDevice->AddObserver(&m_collector);
    }
    return true;
  }

  // Starts the window's side and the cycle; answers once every device is online.
  bool StartCycle() {
    m_pPlugin->InitUI();  // the first cycle logs every device in
    return PumpUntil(
        [&] {
          for (vorlan::IAbstractTranscoderDevice* pDevice : m_vecDevices) {
            if (!pDevice->IsOnline()) return false;
          }
          return true;
        },
        10000);
  }

  void StopPlugin() {
    for (vorlan::IAbstractTranscoderDevice* pDevice : m_vecDevices) {
      pDevice->RemoveObserverSync(&m_collector);
      m_pManager->ReleaseDeviceObject(pDevice);
    }
    m_vecDevices.clear();
    m_pPlugin->UninitUI();
    m_pPlugin->Uninit();
    m_bStarted = false;
  }

  int Stat(int iDevice, const char* szName) {
    return m_sim.DeviceStats(iDevice).value(szName).toInt();
  }

  // The simulator saw as many logouts (or ended sessions) as logins, and no channel is open.
  void ExpectNothingOpenOnTheDevices() {
    for (int i = 0; i < m_sim.DeviceCount(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(PumpUntil(
          [&] {
            return Stat(i, "logouts") == Stat(i, "loginsOk") && Stat(i, "alarmChannelsOpen") == 0;
          },
          3000))
          << Stat(i, "loginsOk") << " logins, " << Stat(i, "logouts") << " logouts, "
          << Stat(i, "alarmChannelsOpen") << " channels open";
    }
  }

  testsupport::CTempDataHome m_home;
  simtest::CSimulatorProcess m_sim;
  QPluginLoader m_loader{QStringLiteral(TDP_PLUGIN_PATH)};
  vorlan::IClientManagerPluginAPI* m_pPlugin = nullptr;
  vorlan::IAbstractTranscoderDeviceManager* m_pManager = nullptr;
  std::vector<vorlan::IAbstractTranscoderDevice*> m_vecDevices;
  simtest::CRecordCollector m_collector;
  bool m_bStarted = false;
};

TEST_F(CDeviceLifecycleTest, RestartedDeviceIsOnlineAndArmedAgainWithin15Seconds) {
  ASSERT_NO_FATAL_FAILURE(StartDevices(2));
  ASSERT_TRUE(StartPlugin());
  vorlan::IAbstractTranscoderDevice* pRestarted = m_vecDevices[0];
  ASSERT_TRUE(pRestarted->SetGuard(true));
  ASSERT_TRUE(PumpUntil(
      [&] {
        const std::vector<int32_t> vecTypes = m_collector.TypesOf(pRestarted->GetID());
        return !vecTypes.empty() && vecTypes.back() == kRecordArmed;  // delivered, not only set
      },
      5000));
  const int iLoginsBefore = Stat(0, "loginsOk");
  const size_t nRecordsBefore = m_collector.RecordsOf(pRestarted->GetID()).size();

  QElapsedTimer clock;
  clock.start();
  ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
  // The end of the connection is seen and shown as a logout, not left "online".
  EXPECT_TRUE(PumpUntil([&] { return !pRestarted->IsOnline(); }, 3000));
  EXPECT_FALSE(pRestarted->IsArmed());
  PumpUntil([] { return false; }, 1500);  // the device takes a moment to restart
  ASSERT_EQ(m_sim.Control("start-device 0").rfind("ok", 0), 0u);

  EXPECT_TRUE(PumpUntil([&] { return pRestarted->IsOnline() && pRestarted->IsArmed(); }, 15000));
  EXPECT_LT(clock.elapsed(), 15000);
  // The records follow on the notify loop.
  EXPECT_TRUE(PumpUntil(
      [&] { return m_collector.TypesOf(pRestarted->GetID()).back() == kRecordArmed; }, 5000));
  EXPECT_EQ(Stat(0, "loginsOk"), iLoginsBefore + 1);
  EXPECT_EQ(Stat(0, "alarmChannelsOpen"), 1);
  std::vector<int32_t> vecTypes = m_collector.TypesOf(pRestarted->GetID());
  vecTypes.erase(vecTypes.begin(), vecTypes.begin() + static_cast<std::ptrdiff_t>(nRecordsBefore));
  // Logged out (the end of the alarm channel may be seen first), failed logins while the
  // device was away, then logged in and armed.
  ASSERT_GE(vecTypes.size(), 3u);
  const auto itLoggedOut = std::find(vecTypes.begin(), vecTypes.end(), kRecordLoggedOut);
  EXPECT_LE(itLoggedOut - vecTypes.begin(), 1) << ::testing::PrintToString(vecTypes);
  EXPECT_EQ(vecTypes[vecTypes.size() - 2], kRecordLoggedIn);
  EXPECT_EQ(vecTypes.back(), kRecordArmed);
  // The other device never noticed.
  EXPECT_TRUE(m_vecDevices[1]->IsOnline());
  EXPECT_EQ(Stat(1, "loginsOk"), 1);
  StopPlugin();
}

// Another program holds the database's lock (as the sqlite3 shell or a backup tool can) while
// the first login of every device is applied: serial numbers and alarm inputs to store. No
// event-loop turn waits for the lock beyond the plug-in's short bound, and once the lock is
// free every row is stored.
TEST_F(CDeviceLifecycleTest, FirstLoginsWhileAnotherProgramHoldsTheDatabaseLockAreStoredLater) {
  constexpr int kDevices = 8;
  constexpr long long kBoundedWaitMs = 150;  // the plug-in's wait for a lock on this thread
  ASSERT_NO_FATAL_FAILURE(StartDevices(kDevices));
  const std::string strDatabase = m_home.FilePath("TranscoderDevice");
  const auto fnStored = [&](const char* pszSQL) {
    const std::vector<std::string> vecRows = testsupport::QueryOnFile(strDatabase, pszSQL);
    return vecRows.empty() ? std::string() : vecRows[0];
  };
  ASSERT_TRUE(InitPlugin());
  testsupport::CEventLoopProbe probe;
  {
    testsupport::CSqliteFileLock lock(strDatabase);
    ASSERT_TRUE(StartCycle());
    PumpUntil([] { return false; }, 1000);  // the lock stays a while longer
    EXPECT_EQ(fnStored("SELECT COUNT(*) FROM AlarmInput"), "0");
  }
  const std::string strDevices = std::to_string(kDevices);
  EXPECT_TRUE(
      PumpUntil([&] { return fnStored("SELECT COUNT(*) FROM AlarmInput") == strDevices; }, 10000));
  EXPECT_EQ(fnStored("SELECT COUNT(*) FROM TranscoderDevice WHERE SN <> ''"), strDevices);
  EXPECT_LE(probe.MaxOwnGapMs(), testsupport::GuiPauseBoundMs(kBoundedWaitMs + 100))
      << "in wall time " << probe.MaxGapMs() << " ms";
  StopPlugin();
}

TEST_F(CDeviceLifecycleTest, StartStopRoundsEndEveryLoginAndLeakNoDescriptorOrThread) {
  ASSERT_NO_FATAL_FAILURE(StartDevices(3));
  int iDescriptors = 0;
  int iThreads = 0;
  for (int iRound = 0; iRound < 5; ++iRound) {
    SCOPED_TRACE(iRound);
    ASSERT_TRUE(StartPlugin());
    ASSERT_TRUE(m_vecDevices[0]->SetGuard(true));
    ASSERT_TRUE(PumpUntil([&] { return m_vecDevices[0]->IsArmed(); }, 5000));
    StopPlugin();
    ExpectNothingOpenOnTheDevices();
    if (iRound == 0) {
      iDescriptors = simtest::OpenDescriptorCount();
      iThreads = simtest::ThreadCount();
    } else {
      EXPECT_EQ(simtest::OpenDescriptorCount(), iDescriptors);
      EXPECT_EQ(simtest::ThreadCount(), iThreads);
    }
  }
  EXPECT_EQ(Stat(0, "loginsOk"), 5);
}

TEST_F(CDeviceLifecycleTest, StopEndsTheLoginsOfSilentDevicesAtOnceNotOneAfterAnother) {
  constexpr int kDevices = 4;
  constexpr int kReceiveTimeoutMs = 1000;
  ASSERT_NO_FATAL_FAILURE(StartDevices(kDevices));
  ASSERT_TRUE(StartPlugin());
  // The first drift check after each login has read its device (and kept its first
  // version): what waits on the devices from here on is the stop's own logouts.
  ASSERT_TRUE(PumpUntil(
      [&] {
        for (int i = 0; i < kDevices; ++i) {
          if (QDir(QString::fromStdString(m_home.FilePath("backups/" + m_sim.DeviceSerial(i))))
                  .entryList({QStringLiteral("v*")}, QDir::Files)
                  .isEmpty()) {
            return false;
          }
        }
        return true;
      },
      10000));
  DNK_SetReceiveTimeout(kReceiveTimeoutMs);
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 10000"), "ok");
  }
  QElapsedTimer clock;
  clock.start();
  StopPlugin();
  // One time-out for all of them, not one each.
  EXPECT_LT(clock.elapsed(), kReceiveTimeoutMs * kDevices / 2);
  DNK_SetReceiveTimeout(0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the host's event loop: queued results and timers
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
