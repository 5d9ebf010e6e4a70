// Configuration versions and drift at the system's bounds, on simulated transcoders
// (loopback):
//   BM_DriftCheckFleet   64 transcoders of 4096 stream IDs each checked for drift at once, as
//                        the logins of a cycle start them: every device read whole on the
//                        device task pool and compared with its last version, until the 64
//                        results are on the GUI thread (the goal: under 5 s in all), with the
//                        GUI thread's longest event-loop turn meanwhile (turn_max_ms; the goal:
//                        none over 50 ms). Its floor: the same list and blocks read by a bare
//                        client, 8 devices at a time (the pool's workers).
//   BM_VersionWrite      a version of a transcoder of 4096 stream IDs, one of them changed since
//                        the last version (another each iteration): compared with the last on
//                        the kept hashes, a delta on its full version encoded, compressed and
//                        written whole, the oldest past the limit removed (the goal: under
//                        100 ms). Its floor: the same delta's text encoded and compressed and
//                        its bytes written by the bare whole-file write.
//   BM_VersionFullWrite  the first version of a transcoder of 4096 stream IDs (a full version),
//                        against the same backup text encoded and compressed and its bytes
//                        written by the bare whole-file write.
//   BM_VersionSetDisk    64 transcoders of 4096 stream IDs, 30 versions each, one stream ID
//                        changed from one version to the next: the disk the versions take
//                        against one full set (64 full versions as written now, and as the
//                        plain backup text earlier releases wrote; the goal: under 2x the full
//                        set), each delta's write time, and the store's memory.
// Every benchmark keeps its versions in a temporary folder of its own and removes it.
//   versions_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <Corelib/FileUtil.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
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
#include "service/Versions/ConfigDiff.h"
#include "service/Versions/DriftCheck.h"
#include "service/Versions/VersionFile.h"
#include "service/Versions/VersionGzip.h"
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

double LoadAverage() {
  double adLoad[1] = {0};
  return getloadavg(adLoad, 1) == 1 ? adLoad[0] : -1.0;
}

// Device |iDevice|'s configuration as the simulator holds it, under |strSerial|.
bool ReadDevice(const Site& site, size_t iDevice, const std::string& strSerial,
                DeviceBackup& backup) {
  VersionTarget target;
  target.lUserID = site.vecDevices[iDevice]->GetUserID();
  target.strName = site.vecDevices[iDevice]->GetName();
  target.strSerial = strSerial;
  QString strError;
  return ReadDeviceConfiguration(target, backup, strError) &&
         backup.vecStreams.size() == static_cast<size_t>(kStreamIDs);
}

// Another value of one stream's I-frame interval: the stream ID |iStream| changed.
void ChangeStream(DeviceBackup& backup, size_t iStream, uint32_t dwRound) {
  backup.vecStreams[iStream % backup.vecStreams.size()].struParams.wIFrameInterval =
      static_cast<uint16_t>(1 + dwRound % 400);
}

QString StoreDir(const QTemporaryDir& dir) { return dir.path() + QLatin1Char('/'); }

void BM_VersionWrite(benchmark::State& state) {
  Site& site = TheSite();
  DeviceBackup backup;
  if (!Prepare(site) || !ReadDevice(site, 0, "BENCH-VERSIONS", backup)) {
    state.SkipWithError("the fleet could not be logged in and read");
    return;
  }
  const double dLoadBefore = LoadAverage();
  QTemporaryDir dir;  // removed with the round
  CVersionStore store(StoreDir(dir));
  const VersionRecordResult first = store.Record(backup, 30);
  if (!first.bWritten) {
    state.SkipWithError("no first version was written");
    return;
  }
  // The floor writes what the store writes: the streams changed since the full version.
  const std::string strFloorFile = (dir.path() + QStringLiteral("/floor.delta.gz")).toStdString();
  QByteArray baBase;
  BackupError error;
  if (!CBackupFile::Encode(backup, std::string(), baBase, error)) {
    state.SkipWithError("the configuration could not be encoded");
    return;
  }
  VersionDeltaHead head;
  head.iBase = first.iNumber;
  head.llBaseBytes = baBase.size();
  head.dwBaseCrc = TextCrc32(baBase);
  head.dwCount = static_cast<uint32_t>(backup.vecStreams.size());
  std::set<size_t> setChanged;
  benchsupport::CFloorTimer timer(state, "version write (delta)");
  uint32_t dwRound = 0;
  for (auto _ : state) {
    const size_t iStream = (dwRound * 37) % backup.vecStreams.size();
    ChangeStream(backup, iStream, ++dwRound);
    setChanged.insert(iStream);
    const bool bFloor = timer.Floor([&] {
      DeviceBackup changes;
      changes.strDeviceName = backup.strDeviceName;
      changes.strSerialNo = backup.strSerialNo;
      changes.strCreated = backup.strCreated;
      for (const size_t iAt : setChanged) {
        changes.vecStreams.push_back(backup.vecStreams[iAt]);
        changes.vecStreams.back().struSource =
            WithoutCredentials(backup.vecStreams[iAt].struSource);
        changes.vecStreams.back().bCredentials = false;
      }
      QByteArray baText;
      QByteArray baFile;
      BackupError floorError;
      return EncodeVersionDelta(head, changes, std::string(), baText, floorError) &&
             GzipText(baText, 6, baFile) &&
             benchsupport::WriteFileWhole(strFloorFile, baFile.toStdString());
    });
    if (!bFloor) {
      state.SkipWithError("floor failed");
      return;
    }
    if (!timer.Operation([&] { return store.Record(backup, 30).bWritten; })) {
      state.SkipWithError("no version was written");
      return;
    }
  }
  const std::vector<VersionInfo> vecVersions = store.List("BENCH-VERSIONS");
  if (vecVersions.empty() || !vecVersions.back().strPath.endsWith(QLatin1String(".delta.gz"))) {
    state.SkipWithError("the last version is no delta");
    return;
  }
  state.counters["delta_kb"] =
      static_cast<double>(QFileInfo(vecVersions.back().strPath).size()) / 1024;
  state.counters["stream_ids"] = kStreamIDs;
  state.counters["load_before"] = dLoadBefore;
  state.counters["load_after"] = LoadAverage();
  timer.Finish(kStreamIDs);
}
BENCHMARK(BM_VersionWrite)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_VersionFullWrite(benchmark::State& state) {
  Site& site = TheSite();
  DeviceBackup backup;
  if (!Prepare(site) || !ReadDevice(site, 0, "BENCH-FULL", backup)) {
    state.SkipWithError("the fleet could not be logged in and read");
    return;
  }
  const double dLoadBefore = LoadAverage();
  QTemporaryDir dir;
  CVersionStore store(StoreDir(dir));
  const std::string strFloorFile = (dir.path() + QStringLiteral("/floor.json.gz")).toStdString();
  benchsupport::CFloorTimer timer(state, "version write (full)");
  int iDevice = 0;
  for (auto _ : state) {
    backup.strSerialNo = "BENCH-FULL-" + std::to_string(++iDevice);  // a first version each
    const bool bFloor = timer.Floor([&] {
      DeviceBackup stored = backup;
      for (StreamBackup& stream : stored.vecStreams) {
        stream.struSource = WithoutCredentials(stream.struSource);
        stream.bCredentials = false;
      }
      QByteArray baText;
      QByteArray baFile;
      BackupError error;
      return CBackupFile::Encode(stored, std::string(), baText, error) &&
             GzipText(baText, 6, baFile) &&
             benchsupport::WriteFileWhole(strFloorFile, baFile.toStdString());
    });
    if (!bFloor) {
      state.SkipWithError("floor failed");
      return;
    }
    if (!timer.Operation([&] { return store.Record(backup, 30).bWritten; })) {
      state.SkipWithError("no version was written");
      return;
    }
  }
  state.counters["stream_ids"] = kStreamIDs;
  state.counters["load_before"] = dLoadBefore;
  state.counters["load_after"] = LoadAverage();
  timer.Finish(kStreamIDs);
}
BENCHMARK(BM_VersionFullWrite)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

qint64 FolderBytes(const QString& strDir) {
  qint64 llBytes = 0;
  QDirIterator it(strDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    llBytes += it.fileInfo().size();
  }
  return llBytes;
}

void BM_VersionSetDisk(benchmark::State& state) {
  constexpr int kVersions = 30;
  Site& site = TheSite();
  if (!Prepare(site)) {
    state.SkipWithError("the fleet could not be logged in");
    return;
  }
  const double dLoadBefore = LoadAverage();
  for (auto _ : state) {
    QTemporaryDir dir;
    CVersionStore store(StoreDir(dir));
    qint64 llFullSet = 0;   // the first version of each device, as written
    qint64 llPlainSet = 0;  // the same as the plain backup text of earlier releases
    std::vector<double> vecDeltaMs;
    const auto tStart = std::chrono::steady_clock::now();
    for (size_t iDevice = 0; iDevice < site.vecDevices.size(); ++iDevice) {
      const std::string strSerial = "BENCH-SET-" + std::to_string(iDevice);
      DeviceBackup backup;
      if (!ReadDevice(site, iDevice, strSerial, backup) ||
          !store.Record(backup, kVersions).bWritten) {
        state.SkipWithError("a device could not be read or kept");
        return;
      }
      llFullSet += QFileInfo(store.List(strSerial).back().strPath).size();
      DeviceBackup stored = backup;
      for (StreamBackup& stream : stored.vecStreams) {
        stream.struSource = WithoutCredentials(stream.struSource);
      }
      QByteArray baPlain;
      BackupError error;
      CBackupFile::Encode(stored, std::string(), baPlain, error);
      llPlainSet += baPlain.size();
      for (uint32_t dwVersion = 1; dwVersion < kVersions; ++dwVersion) {
        ChangeStream(backup, dwVersion * 131, dwVersion);
        const auto tWrite = std::chrono::steady_clock::now();
        if (!store.Record(backup, kVersions).bWritten) {
          state.SkipWithError("a version was not written");
          return;
        }
        vecDeltaMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tWrite)
                .count());
      }
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count());
    const qint64 llDisk = FolderBytes(dir.path());
    std::sort(vecDeltaMs.begin(), vecDeltaMs.end());
    state.counters["disk_mb"] = static_cast<double>(llDisk) / (1024 * 1024);
    state.counters["full_set_mb"] = static_cast<double>(llFullSet) / (1024 * 1024);
    state.counters["plain_set_mb"] = static_cast<double>(llPlainSet) / (1024 * 1024);
    state.counters["x_full_set"] = static_cast<double>(llDisk) / static_cast<double>(llFullSet);
    state.counters["x_plain_set"] = static_cast<double>(llDisk) / static_cast<double>(llPlainSet);
    state.counters["delta_write_ms_median"] = vecDeltaMs[vecDeltaMs.size() / 2];
    state.counters["delta_write_ms_p90"] = vecDeltaMs[vecDeltaMs.size() * 9 / 10];
    state.counters["memory_kb"] = static_cast<double>(store.MemoryBytes()) / 1024;
  }
  state.counters["load_before"] = dLoadBefore;
  state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_VersionSetDisk)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        benchsupport::PrintFloorReport();
        std::printf(
            "  goals: drift check of 64 devices under 5000 ms with turn_max_ms <= 50; "
            "version write of a changed device under 100 ms; versions of 64 x 4096 stream IDs, "
            "30 each, under 2x one full set (x_full_set)\n");
        Site& site = TheSite();
        site.pVersions.reset();
        site.vecDevices.clear();
      },
      [] { TheSite().sim.Stop(); });
}
