// Backup and restore of a transcoder's stream configuration at the bound of 4096 stream IDs
// on simulated transcoders (loopback): a backup of device A to a file (device read, encode,
// write), and a restore of that file onto the empty device B (file, plan with the device's
// list and capability, sources and parameters written, entities stored). Each is measured
// with sealed credentials (scrypt key derivation included) and without. The floor is the
// bare device read of both blocks of the 4096 stream IDs.
//   backup_bench --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchDevices.h"
#include "FakeCamera.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/Backup/BackupJobs.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Backup-Bench-Pass-3";
constexpr size_t kStreamIDs = 4096;

struct BenchSite {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> vecCameras;
  CTranscoderDeviceManager::DeviceRef srA;
  CTranscoderDeviceManager::DeviceRef srB;
  QTemporaryDir dirFiles;
  bool bReady = false;
};

// Device A with 4096 imported stream IDs and device B empty, made once for the run.
BenchSite& Site() {
  static BenchSite* s_pSite = [] {
    auto* pSite = new BenchSite();
    setenv("BACKUP_BENCH_PASSWORD", kPassword, 1);
    if (!pSite->sim.Start(
            {"--devices", "2", "--password-env", "BACKUP_BENCH_PASSWORD", "--capacity", "5000"})) {
      return pSite;
    }
    pSite->srA = benchsupport::LogInDevice(pSite->sim, 0, kPassword, "Bench-0");
    pSite->srB = benchsupport::LogInDevice(pSite->sim, 1, kPassword, "Bench-1");
    if (!pSite->srA || !pSite->srB || !pSite->srA->IsOnline() || !pSite->srB->IsOnline()) {
      return pSite;
    }
    pSite->bReady = benchsupport::ImportCameras(pSite->srA, kStreamIDs, pSite->vecCameras);
    return pSite;
  }();
  return *s_pSite;
}

std::string Passphrase(const benchmark::State& state) {
  return state.range(0) != 0 ? "bench passphrase" : "";
}

QString FileFor(const benchmark::State& state) {
  return Site().dirFiles.filePath(state.range(0) != 0 ? "sealed.json" : "plain.json");
}

bool BackUp(const benchmark::State& state) {
  BackupJob job;
  job.strFile = FileFor(state);
  job.strPassphrase = Passphrase(state);
  job.exchange = PrepareBackup(Site().srA);
  RunBackup(Site().srA->GetUserID(), job);
  return job.bOk && job.exchange.backup.vecStreams.size() == kStreamIDs;
}

// Device B emptied again: its stream IDs cleared on the device and their entities removed.
void EmptyDeviceB() {
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  Site().srB->GetStreamIDInfos(vecStreams);
  std::vector<std::string> vecIDs;
  TranscoderStreamIDInfoSession::BeginTransaction();
  for (const auto& sr : vecStreams) {
    vecIDs.push_back(sr->GetStreamID());
    Site().srB->RemoveStreamIDInfo(sr);
  }
  TranscoderStreamIDInfoSession::Commit();
  std::vector<int32_t> vecStatus;
  ClearStreamSources(Site().srB->GetUserID(), vecIDs, vecStatus);
}

// Floor: both configuration blocks of the 4096 stream IDs read from the device.
void BM_ReadBothBlocks4096(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("site not ready");
    return;
  }
  std::vector<std::string> vecIDs;
  GetStreamIDList(Site().srA->GetUserID(), vecIDs);
  benchsupport::ReadBothBlocks(state, Site().srA->GetUserID(), vecIDs);
}
BENCHMARK(BM_ReadBothBlocks4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 1: credentials sealed under a passphrase; 0: left out.
void BM_Backup4096(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("site not ready");
    return;
  }
  for (auto _ : state) {
    if (!BackUp(state)) {
      state.SkipWithError("backup failed");
      break;
    }
  }
}
BENCHMARK(BM_Backup4096)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// From reading the file until the device holds every stream ID and the entities are stored.
void BM_Restore4096(benchmark::State& state) {
  if (!Site().bReady || !BackUp(state)) {
    state.SkipWithError("site not ready");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    EmptyDeviceB();
    state.ResumeTiming();
    RestoreJob job;
    job.strFile = FileFor(state);
    job.strPassphrase = Passphrase(state);
    RunRestorePlan(Site().srB->GetUserID(), job);
    RunRestoreWrite(Site().srB->GetUserID(), job);
    const std::vector<RestoreResult> vecResults = ApplyRestore(Site().srB, job);
    if (!job.bWritten || vecResults.size() != kStreamIDs ||
        vecResults.back().eOutcome != RestoreResult::kCreated) {
      state.SkipWithError(job.strError.isEmpty() ? "restore failed" : qPrintable(job.strError));
      break;
    }
  }
}
BENCHMARK(BM_Restore4096)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        Site().srA = CTranscoderDeviceManager::DeviceRef();
        Site().srB = CTranscoderDeviceManager::DeviceRef();
      },
      [] { Site().sim.Stop(); });
}
