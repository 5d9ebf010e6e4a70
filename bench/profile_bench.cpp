// A transcoding profile on 64 simulated transcoders of 4096 stream IDs each (loopback).
// Preview: from the start until every stream ID has its outcome (goal under 2 s), and the
// GUI thread's longest pause meanwhile (goal under 50 ms). Apply: the snapshot of every device
// (its whole backup file), the plan and the writes in batches of 256 (goal within 1.5x of the
// floor). Every iteration also runs the floor of the same work, the same device batches sent
// by the exchange functions alone, one thread per device: for a preview the list and the
// parameters read, for an apply the list and both blocks read, a backup file's bytes written
// whole and the parameters written.
// Each apply alternates between two profiles, so that every iteration writes every record.
//   profile_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <thread>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "EventLoopProbe.h"
#include "FloorReport.h"
#include "FloorTimer.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Backup/BackupJobs.h"
#include "service/Profiles/ProfileFleetRun.h"
#include "service/Profiles/ProfileSnapshot.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Profile-Bench-Pass-7";
constexpr int kDevices = 64;
constexpr int kStreams = 4096;

struct BenchSite {
  simtest::CSimulatorProcess sim;
  QTemporaryDir dirConfig;
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  std::string strBackupBytes;  // a device's backup file, as the floor writes it
  bool bReady = false;
};

BenchSite& Site() {
  static BenchSite* s_pSite = [] {
    auto* pSite = new BenchSite();
    if (!benchsupport::StartLoggedInFleet(pSite->sim, pSite->dirConfig.path().toStdString(),
                                          kDevices, kStreams, kPassword, "Bench",
                                          pSite->vecDevices)) {
      return pSite;
    }
    BackupJob job;
    job.strFile = pSite->dirConfig.filePath(QStringLiteral("backup.json"));
    job.exchange = PrepareBackup(pSite->vecDevices[0]);
    RunBackup(pSite->vecDevices[0]->GetUserID(), job);
    pSite->strBackupBytes = benchsupport::ReadFileBytes(job.strFile.toStdString());
    pSite->bReady = job.bOk && !pSite->strBackupBytes.empty();
    return pSite;
  }();
  return *s_pSite;
}

TranscodeProfile Profile(int iRound) {
  TranscodeProfile profile;
  profile.strName = iRound % 2 == 0 ? "bench-a" : "bench-b";
  profile.mapParams = {{"bitrate", iRound % 2 == 0 ? 23 : 24},
                       {"iFrameInterval", iRound % 2 == 0 ? 60 : 70}};
  return profile;
}

std::vector<FleetDevice> Fleet() {
  std::vector<FleetDevice> vecFleet;
  for (const auto& srDevice : Site().vecDevices) {
    vecFleet.push_back(MakeFleetDevice(srDevice));
  }
  return vecFleet;
}

// |fnDevice| for every device at once, one thread each; false when any failed.
template <class Fn>
bool OnEveryDevice(Fn fnDevice) {
  std::vector<std::thread> vecThreads;
  std::vector<char> vecOk(Site().vecDevices.size(), 0);
  for (size_t n = 0; n < Site().vecDevices.size(); ++n) {
    vecThreads.emplace_back([&, n] { vecOk[n] = fnDevice(Site().vecDevices[n]->GetUserID()); });
  }
  for (std::thread& thread : vecThreads) {
    thread.join();
  }
  return std::all_of(vecOk.begin(), vecOk.end(), [](char c) { return c != 0; });
}

// Runs |run| to its end on the GUI thread's loop, as the window would: the loop sleeps until
// an event comes (the probe's timer, the run's end), it never spins a core away from the
// workers. The longest pause of the loop meanwhile.
bool RunPumped(CProfileFleetRun& run, qint64& iMaxGapMs) {
  testsupport::CEventLoopProbe probe;
  QObject wake;
  run.SetFinished([&wake] {
    QMetaObject::invokeMethod(
        &wake, [] {}, Qt::QueuedConnection);
  });
  if (!run.Start()) {
    return false;
  }
  while (!run.IsFinished()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  iMaxGapMs = probe.MaxGapMs();
  return true;
}

size_t Count(const CProfileFleetRun& run, ProfileOutcome eOutcome) {
  size_t nCount = 0;
  for (const FleetDeviceResult& result : run.Results()) {
    for (const StreamPlan& plan : result.vecStreams) {
      nCount += plan.eOutcome == eOutcome ? 1 : 0;
    }
  }
  return nCount;
}

void BM_Preview(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("site not ready");
    return;
  }
  benchsupport::CFloorTimer timer(state, "profile preview, 64 devices");
  qint64 iMaxGapMs = 0;
  for (auto _ : state) {
    const bool bFloor = timer.Floor([] {
      return OnEveryDevice([](int32_t lUserID) {
        std::vector<std::string> vecIDs;
        std::vector<TranscodeParams> vecParams;
        std::vector<int32_t> vecStatus;
        return GetStreamIDList(lUserID, vecIDs) &&
               GetTranscodeParams(lUserID, vecIDs, vecParams, vecStatus) &&
               vecParams.size() == static_cast<size_t>(kStreams);
      });
    });
    CProfileFleetRun run(Profile(0), Fleet(), CProfileFleetRun::EMode::kPreview);
    qint64 iGapMs = 0;
    const bool bRan = timer.Operation([&] { return RunPumped(run, iGapMs); });
    iMaxGapMs = std::max(iMaxGapMs, iGapMs);
    if (!bFloor || !bRan ||
        Count(run, ProfileOutcome::kOffline) + Count(run, ProfileOutcome::kUnread) > 0) {
      state.SkipWithError(bFloor ? "preview failed" : "floor failed");
      return;
    }
  }
  state.counters["max_gui_pause_ms"] = static_cast<double>(iMaxGapMs);
  timer.Finish(kDevices * kStreams);
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_Apply(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("site not ready");
    return;
  }
  benchsupport::CFloorTimer timer(state, "profile apply, 64 devices");
  qint64 iMaxGapMs = 0;
  int iRound = 0;
  for (auto _ : state) {
    // The floor writes the records of the profile the apply replaces.
    const TranscodeProfile floorProfile = Profile(iRound);
    const bool bFloor = timer.Floor([&] {
      return OnEveryDevice([&](int32_t lUserID) {
        std::vector<TranscodeParams> vecParams;
        std::vector<StreamSource> vecSources;
        const std::vector<std::string> vecIDs = benchsupport::BareReadList(lUserID);
        if (vecIDs.size() != static_cast<size_t>(kStreams) ||
            !benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources)) {
          return false;
        }
        for (TranscodeParams& struParams : vecParams) {
          struParams = WithProfile(floorProfile, struParams);
        }
        return benchsupport::WriteFileWhole(
                   Site()
                       .dirConfig.filePath(QStringLiteral("floor-%1.json").arg(lUserID))
                       .toStdString(),
                   Site().strBackupBytes) &&
               benchsupport::BareWriteParams(lUserID, vecIDs, vecParams);
      });
    });
    CProfileFleetRun run(Profile(iRound + 1), Fleet(), CProfileFleetRun::EMode::kApply);
    qint64 iGapMs = 0;
    const bool bRan = timer.Operation([&] { return RunPumped(run, iGapMs); });
    iMaxGapMs = std::max(iMaxGapMs, iGapMs);
    ++iRound;
    const size_t nSet = Count(run, ProfileOutcome::kSet);
    // The snapshots are not what is measured next: removed.
    if (!run.SnapshotID().empty()) {
      QDir(CProfileSnapshotStore::FolderOf(run.SnapshotID())).removeRecursively();
    }
    if (!bFloor || !bRan || nSet != static_cast<size_t>(kDevices) * kStreams) {
      state.SkipWithError(!bFloor ? "floor failed"
                          : !bRan ? "apply failed"
                                  : qPrintable(run.SnapshotError().isEmpty()
                                                   ? QStringLiteral("not every record was set")
                                                   : run.SnapshotError()));
      return;
    }
  }
  state.counters["max_gui_pause_ms"] = static_cast<double>(iMaxGapMs);
  timer.Finish(kDevices * kStreams);
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Site().vecDevices.clear(); },
      [] {
        Site().sim.Stop();
        benchsupport::PrintFloorReport();
      });
}
