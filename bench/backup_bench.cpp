// Backup and restore of a transcoder's stream configuration at the bound of 4096 stream IDs
// on simulated transcoders (loopback): a backup of device A to a file (device read, encode,
// write), and a restore of that file onto the empty device B (file, plan with the device's
// list and capability, sources and parameters written, entities stored). Each is measured
// with sealed credentials (scrypt key derivation included) and without. The floor is the
// bare device read of both blocks of the 4096 stream IDs.
//   backup_bench --benchmark_repetitions=5

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FakeCamera.h"
#include "PluginContext.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/Backup/BackupJobs.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/NetworkDataHub.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "logical/WorkThread.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Backup-Bench-Pass-3";
constexpr size_t kStreamIDs = 4096;

struct BenchSite {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<adaptertest::CFakeCamera>> vecCameras;
  CTranscoderDeviceManager::DeviceRef srA;
  CTranscoderDeviceManager::DeviceRef srB;
  QTemporaryDir dirFiles;
  bool bReady = false;
};

CTranscoderDeviceManager::DeviceRef LoggedIn(BenchSite& site, int iDevice) {
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginAddress = "127.0.0.1";
  struLogin.LoginPort = site.sim.DevicePort(iDevice);
  struLogin.UserName = "admin";
  struLogin.UserPwd = kPassword;
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->CreateDevice(srDevice, "Bench-" + std::to_string(iDevice),
                                                struLogin)) {
    return srDevice;
  }
  srDevice->Login(false, true);
  QElapsedTimer timer;
  timer.start();
  while (srDevice->GetUserID() < 0 && timer.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return srDevice;
}

// Device A with 4096 imported stream IDs and device B empty, made once for the run.
BenchSite& Site() {
  static BenchSite* s_pSite = [] {
    auto* pSite = new BenchSite();
    setenv("BACKUP_BENCH_PASSWORD", kPassword, 1);
    if (!pSite->sim.Start(
            {"--devices", "2", "--password-env", "BACKUP_BENCH_PASSWORD", "--capacity", "5000"})) {
      return pSite;
    }
    pSite->srA = LoggedIn(*pSite, 0);
    pSite->srB = LoggedIn(*pSite, 1);
    if (!pSite->srA || !pSite->srB || !pSite->srA->IsOnline() || !pSite->srB->IsOnline()) {
      return pSite;
    }
    std::vector<vorlan::ID> vecCameraIDs;
    for (size_t i = 0; i < kStreamIDs; ++i) {
      auto pCamera = std::make_unique<adaptertest::CFakeCamera>();
      pCamera->idCamera = static_cast<vorlan::ID>(10000 + i);
      pCamera->strName = QStringLiteral("Cam-%1").arg(i);
      pCamera->iChannelNo = static_cast<int>(i % 16) + 1;
      pCamera->struDeviceLogin.LoginAddress = "127.0.0.1";
      pCamera->struDeviceLogin.LoginPort = 8000;
      pCamera->struDeviceLogin.UserName = "camuser";
      pCamera->struDeviceLogin.UserPwd = "campass";
      PanelModel::CPublicClientController::Instance()->RegisterCamera(pCamera.get());
      vecCameraIDs.push_back(pCamera->idCamera);
      pSite->vecCameras.push_back(std::move(pCamera));
    }
    CTranscoderStreamIDInfoMgrModel model(pSite->srA);
    CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
    TranscoderStreamIDInfoSession::BeginTransaction();
    const bool bImported = model.Import(vecCameraIDs, mapErrors);
    TranscoderStreamIDInfoSession::Commit();
    pSite->bReady = bImported && mapErrors.empty();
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
  for (auto _ : state) {
    StreamConfigRead struRead;
    if (!ReadStreamConfigs(Site().srA->GetUserID(), vecIDs, struRead)) {
      state.SkipWithError("read failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecIDs.size());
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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchsupport::CPluginRuntime runtime;
  if (!runtime.Start()) {
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  Site().srA = CTranscoderDeviceManager::DeviceRef();
  Site().srB = CTranscoderDeviceManager::DeviceRef();
  runtime.Stop();
  Site().sim.Stop();
  return 0;
}
