// The plug-in, loaded as the host loads it, keeps a fleet of 64 simulated transcoders
// logged in and armed: every login and arming runs through the real work thread, network
// data hub and queued signals, and reaches the host's observers as change records.

#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdlib>
#include <vector>

#include "PluginHarness.h"
#include "TempDataHome.h"

namespace {

constexpr int kDeviceCount = 64;
constexpr const char* kPassword = "Fleet-Test-Pass-3";
constexpr int kRefusedFirst = 62;  // devices 62 and 63 refuse every login
constexpr uint32_t kRefusal = 47;

using simtest::CRecordCollector;
using simtest::PumpUntil;

TEST(FleetLoginTest, SixtyFourDevicesComeOnlineAndArm) {
  testsupport::CTempDataHome home;
  ASSERT_TRUE(home.IsValid());
  setenv("FLEET_SIM_PASSWORD", kPassword, 1);

  simtest::CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start({"--devices", std::to_string(kDeviceCount), "--password-env",
                         "FLEET_SIM_PASSWORD", "--alarm-inputs", "2"}))
      << sim.StartOutput();
  for (int i = kRefusedFirst; i < kDeviceCount; ++i) {
    ASSERT_EQ(sim.Control("refuse-login " + std::to_string(i) + " " + std::to_string(kRefusal)),
              "ok");
  }

  // The first start creates the database; the devices are stored, then the plug-in starts
  // again and loads them.
  QPluginLoader loader(QStringLiteral(TDP_PLUGIN_PATH));
  vorlan::IClientManagerPluginAPI* pPlugin = nullptr;
  ASSERT_NO_FATAL_FAILURE(simtest::LoadAndCreateDatabase(loader, pPlugin));
  ASSERT_TRUE(simtest::StoreDevices(home.FilePath("TranscoderDevice"), sim, kPassword));
  vorlan::IAbstractTranscoderDeviceManager* pManager = nullptr;
  std::vector<vorlan::IAbstractTranscoderDevice*> vecDevices;
  ASSERT_NO_FATAL_FAILURE(simtest::StartWithDevices(pPlugin, kDeviceCount, pManager, vecDevices));
  CRecordCollector collector;
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    ASSERT_TRUE(pDevice->AddObserver(&collector));
  }

  pPlugin->InitUI();  // the first cycle asks every device to log in
  const int iOnline = kRefusedFirst;
  const int iRefused = kDeviceCount - kRefusedFirst;
  EXPECT_TRUE(PumpUntil(
      [&] { return collector.CountWith(0) == iOnline && collector.CountWith(1) == iRefused; },
      15000))
      << collector.CountWith(0) << " online, " << collector.CountWith(1) << " refused";
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    const bool bRefused = static_cast<int>(pDevice->GetID()) > kRefusedFirst;
    EXPECT_EQ(pDevice->IsOnline(), !bRefused) << pDevice->GetID();
    if (bRefused) {
      const auto vecRecords = collector.RecordsOf(pDevice->GetID());
      ASSERT_FALSE(vecRecords.empty());
      EXPECT_EQ(vecRecords.back().Type, 1);
      EXPECT_EQ(vecRecords.back().ErrorModule, 1);
      EXPECT_EQ(vecRecords.back().ErrorCode, static_cast<int32_t>(kRefusal));
    } else {
      EXPECT_EQ(pDevice->GetSerialNo(), sim.DeviceSerial(static_cast<int>(pDevice->GetID()) - 1));
    }
  }

  // The next cycle asks the refused devices again.
  pPlugin->UninitUI();
  pPlugin->InitUI();
  EXPECT_TRUE(PumpUntil(
      [&] { return sim.DeviceStats(kDeviceCount - 1).value("loginsRefused").toInt() == 2; },
      10000));
  EXPECT_EQ(sim.DeviceStats(0).value("loginsOk").toInt(), 1);  // online devices are left alone

  // Arming opens alarm channels on the devices.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vecDevices[static_cast<size_t>(i)]->SetGuard(true));
  }
  EXPECT_TRUE(PumpUntil([&] { return collector.CountWith(12) == 3; }, 10000));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vecDevices[static_cast<size_t>(i)]->IsArmed());
    EXPECT_EQ(sim.DeviceStats(i).value("alarmChannelsOpen").toInt(), 1);
  }

  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    pDevice->RemoveObserverSync(&collector);
    pManager->ReleaseDeviceObject(pDevice);
  }
  pPlugin->UninitUI();
  pPlugin->Uninit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
