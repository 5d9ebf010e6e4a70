// Configuration versions and drift at the system's bounds, on simulated transcoders
// (loopback):
//   BM_DriftCheckFleet  64 transcoders of 4096 stream IDs each checked for drift at once, as
//                       the logins of a cycle start them: every device read whole on the device
//                       task pool and compared with its last version, until the 64 results are
//                       on the GUI thread (the goal: under 5 s in all), with the GUI thread's
//                       longest event-loop turn meanwhile (turn_max_ms; the goal: none over
//                       50 ms). Its floor: the same list and blocks read by a bare client, 8
//                       devices at a time (the pool's workers).
//   BM_VersionWrite     a version of 4096 stream IDs kept (compared with the last one,
//                       encoded, written whole, the oldest past the limit removed; the goal:
//                       under 100 ms), against the bare whole-file write of the same bytes.
//   versions_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <Corelib/FileUtil.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "FloorReport.h"
#include "FloorTimer.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TurnTiming.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Backup/BackupFile.h"
#include "service/Versions/DriftCheck.h"
#include "service/Versions/VersionService.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Versions-Bench-6";
constexpr int kDevices = 64;
constexpr int kStreamIDs = 4096;
constexpr size_t kFloorThreads = 8;

struct Site {
  simtest::CSimulatorProcess sim;
  QTemporaryDir dirConfig;
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  std::unique_ptr<CVersionService> pVersions;
  int nChecked = 0;
  bool bReady = false;
};

Site& TheSite() {
  static Site* s_pSite = new Site();
  return *s_pSite;
}

// The simulator's devices, each with kStreamIDs stream IDs from the start.
QString WriteSimConfig(const QTemporaryDir& dir) {
  QJsonArray devices;
  for (int i = 0; i < kDevices; ++i) {
    QJsonArray ids;
    for (int j = 0; j < kStreamIDs; ++j) {
      ids.append(QStringLiteral("d%1s%2").arg(i).arg(j));
    }
    devices.append(QJsonObject{{"streamIds", ids}});
  }
  const QString strPath = dir.filePath(QStringLiteral("sim.json"));
  QFile file(strPath);
  if (!file.open(QIODevice::WriteOnly)) {
    return QString();
  }
  file.write(QJsonDocument(QJsonObject{{"capacity", 5000}, {"devices", devices}}).toJson());
  return strPath;
}

bool Prepare(Site& site) {
  if (site.bReady) {
    return true;
  }
  const QString strConfig = WriteSimConfig(site.dirConfig);
  setenv("VERSIONS_BENCH_PASSWORD", kPassword, 1);
  if (strConfig.isEmpty() || !site.sim.Start({"--config", strConfig.toStdString(), "--password-env",
                                              "VERSIONS_BENCH_PASSWORD"})) {
    return false;
  }
  for (int i = 0; i < kDevices; ++i) {
    auto srDevice =
        benchsupport::LogInDevice(site.sim, i, kPassword, "Versions-" + std::to_string(i));
    if (!srDevice || !srDevice->IsOnline()) {
      return false;
    }
    site.vecDevices.push_back(srDevice);
  }
  site.pVersions = std::make_unique<CVersionService>(
      QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()));
  QObject::connect(site.pVersions.get(), &CVersionService::SignalChecked,
                   [&site](vorlan::ID) { ++site.nChecked; });
  // The first check of each device keeps its first version.
  site.pVersions->CheckAll();
  benchsupport::PumpTimingTurns([&] { return site.nChecked == kDevices; });
  site.bReady = site.nChecked == kDevices;
  for (const auto& srDevice : site.vecDevices) {
    const DriftReport* pReport = site.pVersions->LastCheck(srDevice->GetID());
    site.bReady = site.bReady && pReport != nullptr && pReport->bRead;
  }
  return site.bReady;
}

// The floor: every device's list and both blocks read by a bare client, kFloorThreads at once.
bool BareReadFleet(const Site& site) {
  std::atomic<size_t> nNext{0};
  std::atomic<bool> bOk{true};
  std::vector<std::thread> vecThreads;
  for (size_t t = 0; t < kFloorThreads; ++t) {
    vecThreads.emplace_back([&] {
      for (size_t i = nNext++; i < site.vecDevices.size(); i = nNext++) {
        const int32_t lUserID = site.vecDevices[i]->GetUserID();
        std::vector<TranscodeParams> vecParams;
        std::vector<StreamSource> vecSources;
        const std::vector<std::string> vecIDs = benchsupport::BareReadList(lUserID);
        if (vecIDs.size() != static_cast<size_t>(kStreamIDs) ||
            !benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources)) {
          bOk = false;
        }
      }
    });
  }
  for (std::thread& thread : vecThreads) {
    thread.join();
  }
  return bOk;
}

void BM_DriftCheckFleet(benchmark::State& state) {
  Site& site = TheSite();
  if (!Prepare(site)) {
    state.SkipWithError("the fleet could not be logged in and checked");
    return;
  }
  benchsupport::CFloorTimer timer(state, "drift check of 64 devices");
  double dTurnMaxMs = 0;
  for (auto _ : state) {
    if (!timer.Floor([&] { return BareReadFleet(site); })) {
      state.SkipWithError("floor failed");
      return;
    }
    const bool bOk = timer.Operation([&] {
      site.nChecked = 0;
      site.pVersions->CheckAll();
      dTurnMaxMs = std::max(
          dTurnMaxMs, benchsupport::PumpTimingTurns([&] { return site.nChecked == kDevices; }));
      return site.nChecked == kDevices;
    });
    if (!bOk) {
      state.SkipWithError("not every device was checked");
      return;
    }
  }
  for (const auto& srDevice : site.vecDevices) {
    if (site.pVersions->HasDrift(srDevice->GetID())) {
      state.SkipWithError("a device shows drift it does not have");
      return;
    }
  }
  state.counters["turn_max_ms"] = dTurnMaxMs;
  state.counters["devices"] = kDevices;
  timer.Finish(kStreamIDs);
}
BENCHMARK(BM_DriftCheckFleet)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_VersionWrite(benchmark::State& state) {
  Site& site = TheSite();
  if (!Prepare(site)) {
    state.SkipWithError("the fleet could not be logged in and checked");
    return;
  }
  VersionTarget target;
  target.lUserID = site.vecDevices[0]->GetUserID();
  target.strName = site.vecDevices[0]->GetName();
  target.strSerial = "BENCH-VERSIONS";  // a store of its own beside the fleet's
  DeviceBackup backup;
  QString strError;
  if (!ReadDeviceConfiguration(target, backup, strError)) {
    state.SkipWithError("the device could not be read");
    return;
  }
  QByteArray baBytes;
  BackupError error;
  if (!CBackupFile::Encode(backup, std::string(), baBytes, error)) {
    state.SkipWithError("the configuration could not be encoded");
    return;
  }
  const std::string strBytes = baBytes.toStdString();
  const std::string strFloorFile = Corelib::FileUtil::GetCurExeDirUtf8() + "floor-version.json";
  CVersionStore& store = *site.pVersions->Store();
  benchsupport::CFloorTimer timer(state, "version write");
  uint32_t dwRound = 0;
  for (auto _ : state) {
    // Another value each time: every iteration keeps a new version.
    backup.vecStreams[0].struParams.wIFrameInterval = static_cast<uint16_t>(20 + (dwRound++ % 50));
    if (!timer.Floor([&] { return benchsupport::WriteFileWhole(strFloorFile, strBytes); })) {
      state.SkipWithError("floor failed");
      return;
    }
    if (!timer.Operation([&] { return store.Record(backup, 30).bWritten; })) {
      state.SkipWithError("no version was written");
      return;
    }
  }
  state.counters["stream_ids"] = kStreamIDs;
  timer.Finish(kStreamIDs);
}
BENCHMARK(BM_VersionWrite)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        benchsupport::PrintFloorReport();
        std::printf(
            "  goals: drift check of 64 devices under 5000 ms with turn_max_ms <= 50; "
            "version write under 100 ms\n");
        Site& site = TheSite();
        site.pVersions.reset();
        site.vecDevices.clear();
      },
      [] { TheSite().sim.Stop(); });
}
