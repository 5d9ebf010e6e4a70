// Backup and restore of a transcoder's stream configuration at 1024 and 4096 stream IDs on
// simulated transcoders (loopback): a backup of a source device to a file (device read,
// encode, whole-or-nothing write), and a restore of that file onto the empty device B (file,
// plan with the device's list and capability, sources and parameters written, entities
// stored and logged). Each with sealed credentials (scrypt key derivation included) and
// without. Every iteration also runs the floor of the same work, so that each round has its
// own: for a backup the list and both blocks read by a bare client and the file's bytes
// written whole; for a restore the file read, B's list read, the sources and parameters
// written by a bare client, the rows inserted by a bare SQLite connection and the log lines
// appended in one write. With sealed credentials the floor derives the key once.
//   backup_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (five rounds of five iterations; the table at the end summarises them)

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "FakeCamera.h"
#include "FloorReport.h"
#include "FloorTimer.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Backup/BackupJobs.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Backup-Bench-Pass-3";
constexpr const char* kPassphrase = "bench passphrase";
const std::vector<int64_t> kSizes = {1024, 4096};

// A source device and what the floors write: its stream IDs and both blocks as read.
struct SourceDevice {
  CTranscoderDeviceManager::DeviceRef srDevice;
  std::vector<std::string> vecIDs;
  std::vector<TranscodeParams> vecParams;
  std::vector<StreamSource> vecSources;
};

struct BenchSite {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> vecCameras;
  std::map<int64_t, SourceDevice> mapSources;  // by size
  CTranscoderDeviceManager::DeviceRef srB;
  QTemporaryDir dirFiles;
  std::unique_ptr<benchsupport::CBareRows> pRows;
  bool bReady = false;
};

// The source devices with 1024 and 4096 imported stream IDs and device B empty, made once.
BenchSite& Site() {
  static BenchSite* s_pSite = [] {
    auto* pSite = new BenchSite();
    setenv("BACKUP_BENCH_PASSWORD", kPassword, 1);
    if (!pSite->sim.Start(
            {"--devices", "3", "--password-env", "BACKUP_BENCH_PASSWORD", "--capacity", "5000"})) {
      return pSite;
    }
    pSite->srB = benchsupport::LogInDevice(pSite->sim, 0, kPassword, "Bench-B");
    if (!pSite->srB || !pSite->srB->IsOnline()) {
      return pSite;
    }
    int iDevice = 1;
    vorlan::ID idFirstCamera = 10000;
    for (int64_t nSize : kSizes) {
      SourceDevice& source = pSite->mapSources[nSize];
      source.srDevice = benchsupport::LogInDevice(pSite->sim, iDevice, kPassword,
                                                  "Bench-" + std::to_string(nSize));
      ++iDevice;
      if (!source.srDevice || !source.srDevice->IsOnline() ||
          !benchsupport::ImportCameras(source.srDevice, static_cast<size_t>(nSize),
                                       pSite->vecCameras, idFirstCamera)) {
        return pSite;
      }
      idFirstCamera += static_cast<vorlan::ID>(nSize);
      const int32_t lUserID = source.srDevice->GetUserID();
      source.vecIDs = benchsupport::BareReadList(lUserID);
      if (source.vecIDs.size() != static_cast<size_t>(nSize) ||
          !benchsupport::BareReadBlocks(lUserID, source.vecIDs, source.vecParams,
                                        source.vecSources)) {
        return pSite;
      }
    }
    pSite->pRows = std::make_unique<benchsupport::CBareRows>(
        pSite->dirFiles.filePath(QStringLiteral("floor.db")).toStdString());
    pSite->bReady = pSite->pRows->IsOpen();
    return pSite;
  }();
  return *s_pSite;
}

int64_t Size(const benchmark::State& state) { return state.range(0); }
bool Sealed(const benchmark::State& state) { return state.range(1) != 0; }
SourceDevice& Source(const benchmark::State& state) { return Site().mapSources[Size(state)]; }

QString FileFor(const benchmark::State& state) {
  return Site().dirFiles.filePath(
      QStringLiteral("%1-%2.json").arg(Size(state)).arg(Sealed(state) ? "sealed" : "plain"));
}

std::string FloorPath(const char* szName) {
  return Site().dirFiles.filePath(QString::fromLatin1(szName)).toStdString();
}

bool BackUp(const benchmark::State& state) {
  const CTranscoderDeviceManager::DeviceRef& srSource = Source(state).srDevice;
  BackupJob job;
  job.strFile = FileFor(state);
  job.strPassphrase = Sealed(state) ? kPassphrase : "";
  job.exchange = PrepareBackup(srSource);
  RunBackup(srSource->GetUserID(), job);
  return job.bOk && job.exchange.backup.vecStreams.size() == static_cast<size_t>(Size(state));
}

// Device B's stream IDs cleared on the device; with |bEntities| their entities removed too.
void EmptyDeviceB(const std::vector<std::string>& vecOnDevice, bool bEntities) {
  std::vector<std::string> vecIDs = vecOnDevice;
  if (bEntities) {
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    Site().srB->GetStreamIDInfos(vecStreams);
    CSessionTransaction transaction;
    for (const auto& sr : vecStreams) {
      vecIDs.push_back(sr->GetStreamID());
      Site().srB->RemoveStreamIDInfo(sr);
    }
    transaction.Commit();
  }
  std::vector<int32_t> vecStatus;
  ClearStreamSources(Site().srB->GetUserID(), vecIDs, vecStatus);
}

void BM_Backup(benchmark::State& state) {
  if (!Site().bReady || !BackUp(state)) {
    state.SkipWithError("site not ready");
    return;
  }
  const SourceDevice& source = Source(state);
  const int32_t lUserID = source.srDevice->GetUserID();
  const std::string strBytes = benchsupport::ReadFileBytes(FileFor(state).toStdString());
  benchsupport::CFloorTimer timer(state, Sealed(state) ? "backup, sealed" : "backup");
  for (auto _ : state) {
    const bool bFloor = timer.Floor([&] {
      std::vector<TranscodeParams> vecParams;
      std::vector<StreamSource> vecSources;
      const std::vector<std::string> vecIDs = benchsupport::BareReadList(lUserID);
      return vecIDs.size() == source.vecIDs.size() &&
             benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources) &&
             (!Sealed(state) || benchsupport::BareDeriveKey(kPassphrase)) &&
             benchsupport::WriteFileWhole(FloorPath("floor.json"), strBytes);
    });
    if (!bFloor || !timer.Operation([&] { return BackUp(state); })) {
      state.SkipWithError(bFloor ? "backup failed" : "floor failed");
      return;
    }
  }
  timer.Finish(Size(state));
}
BENCHMARK(BM_Backup)
    ->ArgsProduct({kSizes, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

// From reading the file until device B holds every stream ID and the entities are stored.
void BM_Restore(benchmark::State& state) {
  if (!Site().bReady || !BackUp(state)) {
    state.SkipWithError("site not ready");
    return;
  }
  const SourceDevice& source = Source(state);
  const int32_t lUserB = Site().srB->GetUserID();
  const std::string strFile = FileFor(state).toStdString();
  const size_t nSize = static_cast<size_t>(Size(state));
  benchsupport::CFloorTimer timer(state, Sealed(state) ? "restore, sealed" : "restore");
  for (auto _ : state) {
    EmptyDeviceB({}, true);
    Site().pRows->Clear();
    const bool bFloor = timer.Floor([&] {
      return !benchsupport::ReadFileBytes(strFile).empty() &&
             (!Sealed(state) || benchsupport::BareDeriveKey(kPassphrase)) &&
             benchsupport::BareReadList(lUserB).empty() &&
             benchsupport::BareWriteSources(lUserB, source.vecIDs, source.vecSources) &&
             benchsupport::BareWriteParams(lUserB, source.vecIDs, source.vecParams) &&
             Site().pRows->Insert(source.vecIDs) &&
             benchsupport::AppendLogLines(FloorPath("floor.log"), nSize);
    });
    EmptyDeviceB(source.vecIDs, false);
    RestoreJob job;
    std::vector<RestoreResult> vecResults;
    const bool bRestored = timer.Operation([&] {
      job.strFile = FileFor(state);
      job.strPassphrase = Sealed(state) ? kPassphrase : "";
      RunRestorePlan(lUserB, job);
      RunRestoreWrite(lUserB, job);
      vecResults = ApplyRestore(Site().srB, job);
      return job.bWritten && vecResults.size() == nSize &&
             vecResults.back().eOutcome == RestoreResult::kCreated;
    });
    if (!bFloor || !bRestored) {
      state.SkipWithError(!bFloor                  ? "floor failed"
                          : job.strError.isEmpty() ? "restore failed"
                                                   : qPrintable(job.strError));
      return;
    }
  }
  timer.Finish(Size(state));
}
BENCHMARK(BM_Restore)
    ->ArgsProduct({kSizes, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        for (auto& entry : Site().mapSources) {
          entry.second.srDevice = CTranscoderDeviceManager::DeviceRef();
        }
        Site().srB = CTranscoderDeviceManager::DeviceRef();
      },
      [] {
        Site().sim.Stop();
        benchsupport::PrintFloorReport();
      });
}
