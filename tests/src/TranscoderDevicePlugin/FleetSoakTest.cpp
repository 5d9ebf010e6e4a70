// A long run of the plug-in, loaded as the host loads it, against 64 simulated transcoders
// with a short device cycle (VORLAN_DEVICE_CYCLE_MS) while the simulator delays answers,
// refuses logins and drops connections. Between the first and the last cycle the process
// must not grow (memory, threads, open descriptors); at the end every device that answers is
// online and no stored stream ID is lost. Label "soak": not part of the default test run.
//   SOAK_SECONDS=N  how long the faults go on (default 60)

#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "PluginHarness.h"
#include "ProcessMemory.h"

namespace {

constexpr int kDeviceCount = 64;
constexpr int kStreamIDs = 32;
constexpr const char* kPassword = "Soak-Test-Pass-5";
constexpr const char* kCycleMs = "1000";
constexpr double kMemorySlackMB = 8.0;  // the allocator's own ups and downs
constexpr int kDescriptorSlack = 2;     // a connection being replaced at the moment of looking

using simtest::PumpUntil;

struct Usage {
  double dResidentMB;
  int nThreads;
  int nDescriptors;
};

Usage Measure() {
  return {testsupport::ResidentMegabytes(), simtest::ThreadCount(), simtest::OpenDescriptorCount()};
}

int SoakSeconds() {
  const char* pszValue = std::getenv("SOAK_SECONDS");
  const int iSeconds = pszValue != nullptr ? std::atoi(pszValue) : 0;
  return iSeconds > 0 ? iSeconds : 60;
}

int CountOnline(const std::vector<vorlan::IAbstractTranscoderDevice*>& vecDevices) {
  int nOnline = 0;
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    nOnline += pDevice->IsOnline() ? 1 : 0;
  }
  return nOnline;
}

TEST(FleetSoakTest, SixtyFourDevicesThroughManyFaultyCyclesStayWhole) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  setenv("VORLAN_HOME", dirHome.path().toLocal8Bit().constData(), 1);
  setenv("SOAK_SIM_PASSWORD", kPassword, 1);
  setenv("VORLAN_DEVICE_CYCLE_MS", kCycleMs, 1);
  const std::string strDatabase = dirHome.filePath("TranscoderDevice").toStdString();

  std::vector<std::string> vecStreamIDs;
  const std::string strConfig = dirHome.filePath("sim.json").toStdString();
  {
    std::ofstream config(strConfig);
    config << "{\"devices\": " << kDeviceCount << ", \"streamIds\": [";
    for (int j = 0; j < kStreamIDs; ++j) {
      vecStreamIDs.push_back("SOAK" + std::to_string(j));
      config << (j == 0 ? "" : ",") << '"' << vecStreamIDs.back() << '"';
    }
    config << "]}";
  }
  simtest::CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start(
      {"--config", strConfig, "--password-env", "SOAK_SIM_PASSWORD", "--alarm-inputs", "2"}))
      << sim.StartOutput();

  QPluginLoader loader(QStringLiteral(TDP_PLUGIN_PATH));
  vorlan::IClientManagerPluginAPI* pPlugin = nullptr;
  ASSERT_NO_FATAL_FAILURE(simtest::LoadAndCreateDatabase(loader, pPlugin));
  ASSERT_TRUE(simtest::StoreDevices(strDatabase, sim, kPassword));
  ASSERT_TRUE(simtest::StoreStreamIDs(strDatabase, sim, vecStreamIDs));
  const int nStoredRows = kDeviceCount * kStreamIDs;
  ASSERT_EQ(simtest::CountRows(strDatabase, "TranscoderStreamIDInfo"), nStoredRows);
  vorlan::IAbstractTranscoderDeviceManager* pManager = nullptr;
  std::vector<vorlan::IAbstractTranscoderDevice*> vecDevices;
  ASSERT_NO_FATAL_FAILURE(simtest::StartWithDevices(pPlugin, kDeviceCount, pManager, vecDevices));

  pPlugin->InitUI();  // the first cycle
  ASSERT_TRUE(PumpUntil([&] { return CountOnline(vecDevices) == kDeviceCount; }, 20000))
      << CountOnline(vecDevices) << " online after the first cycle";
  PumpUntil([] { return false; }, 2000);  // a few quiet cycles
  const Usage first = Measure();

  std::mt19937 random(12);
  std::uniform_int_distribution<int> anyDevice(0, kDeviceCount - 1);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(SoakSeconds());
  int nRound = 0;
  while (std::chrono::steady_clock::now() < end) {
    const std::string strDevice = std::to_string(anyDevice(random));
    switch (nRound++ % 4) {
      case 0:  // a connection dropped in the middle of an answer
        sim.Control("reply-fault " + strDevice + " drop-header any 1");
        break;
      case 1:  // a slow device
        sim.Control("delay " + strDevice + " " + std::to_string(50 + anyDevice(random) * 5));
        break;
      case 2:  // a refusal for a while, then the device answers again
        sim.Control("refuse-login " + strDevice + " 47");
        break;
      default:  // the listener goes away and comes back
        sim.Control("stop-device " + strDevice);
        PumpUntil([] { return false; }, 200);
        sim.Control("start-device " + strDevice);
        break;
    }
    PumpUntil([] { return false; }, 250);
    if (nRound % 16 == 0) {
      for (int i = 0; i < kDeviceCount; ++i) {
        sim.Control("clear-faults " + std::to_string(i));
        sim.Control("delay " + std::to_string(i) + " 0");
        sim.Control("refuse-login " + std::to_string(i) + " 0");
      }
    }
  }
  for (int i = 0; i < kDeviceCount; ++i) {
    sim.Control("clear-faults " + std::to_string(i));
    sim.Control("delay " + std::to_string(i) + " 0");
    sim.Control("refuse-login " + std::to_string(i) + " 0");
  }
  EXPECT_TRUE(PumpUntil([&] { return CountOnline(vecDevices) == kDeviceCount; }, 30000))
      << CountOnline(vecDevices) << " online at the end";
  PumpUntil([] { return false; }, 2000);
  const Usage last = Measure();

  EXPECT_GT(nRound, 8) << "too few fault rounds to say anything";
  EXPECT_LE(last.nThreads, first.nThreads) << "threads grew";
  EXPECT_LE(last.nDescriptors, first.nDescriptors + kDescriptorSlack) << "descriptors grew";
  if (testsupport::kResidentSizeIsMeaningful) {
    EXPECT_LE(last.dResidentMB, first.dResidentMB + kMemorySlackMB) << "memory grew";
  }
  EXPECT_EQ(simtest::CountRows(strDatabase, "TranscoderStreamIDInfo"), nStoredRows);

  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    pManager->ReleaseDeviceObject(pDevice);
  }
  pPlugin->UninitUI();
  pPlugin->Uninit();
  unsetenv("VORLAN_DEVICE_CYCLE_MS");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
