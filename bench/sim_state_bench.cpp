// The simulator's state file under a restore's writes: the sources and then the parameters
// of 4096 stream IDs in batches of 256 written to a simulated transcoder that keeps a state
// file, against the same writes to one that keeps none (the floor, in every iteration). The
// counters tell what the state file costs the simulator: its CPU time for the writes until
// the file holds them (sim_cpu_ms, the floor's simulator beside it: floor_sim_cpu_ms), how
// long after the last write the file was written (saved_after_ms) and how often it was
// written (saves).
//   sim_state_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "FakeCamera.h"
#include "FloorReport.h"
#include "FloorTimer.h"
#include "PluginRuntime.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Sim-State-Bench-Pass-3";
constexpr int kStreamIDs = 4096;
constexpr auto kSaveWait = std::chrono::seconds(30);

struct StateSite {
  QTemporaryDir dirState;
  benchsupport::BenchTranscoder withState;
  benchsupport::BenchTranscoder floor;
  std::vector<std::string> vecIDs;
  std::vector<StreamSource> vecSources;
  std::vector<TranscodeParams> vecParams;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> vecCameras;
  bool bReady = false;
};

StateSite& Site() {
  static StateSite* s_pSite = [] {
    auto* pSite = new StateSite();
    const std::string strState =
        pSite->dirState.filePath(QStringLiteral("sim-state.json")).toStdString();
    if (!benchsupport::StartBenchTranscoder(pSite->withState, "SIM_STATE_BENCH_PASSWORD", kPassword,
                                            {"--capacity", "5000", "--state", strState})) {
      return pSite;
    }
    // The floor's simulator reports a serial number of its own: one device is stored once.
    benchsupport::BenchTranscoder& floor = pSite->floor;
    if (!floor.sim.Start({"--devices", "1", "--password-env", "SIM_STATE_BENCH_PASSWORD",
                          "--capacity", "5000"}) ||
        floor.sim.Control("set-serial 0 SIMFLOOR0001") != "ok") {
      return pSite;
    }
    floor.srDevice = benchsupport::LogInDevice(floor.sim, 0, kPassword, "Floor");
    if (!floor.srDevice || floor.srDevice->GetUserID() < 0) {
      return pSite;
    }
    // A restore's records: a camera's source per stream ID, the default parameters the device
    // answers.
    pSite->vecIDs = MakeRandomStreamIDs(kStreamIDs);
    for (int i = 0; i < kStreamIDs; ++i) {
      auto pCamera = std::make_unique<testsupport::CFakeCamera>();
      pCamera->idCamera = static_cast<vorlan::ID>(10000 + i);
      pCamera->strName = QStringLiteral("Cam-%1").arg(i);
      pCamera->iChannelNo = i % 16 + 1;
      pCamera->ReachDirectly();
      PanelModel::CPublicClientController::Instance()->RegisterCamera(pCamera.get());
      pSite->vecSources.push_back(BuildStreamSource(pCamera->idCamera));
      pSite->vecCameras.push_back(std::move(pCamera));
    }
    std::vector<TranscodeParams> vecParams;
    std::vector<StreamSource> vecSources;
    const int32_t lUserID = pSite->floor.srDevice->GetUserID();
    pSite->bReady =
        benchsupport::BareWriteSources(lUserID, pSite->vecIDs, pSite->vecSources) &&
        benchsupport::BareReadBlocks(lUserID, pSite->vecIDs, pSite->vecParams, vecSources);
    std::vector<int32_t> vecStatus;
    ClearStreamSources(lUserID, pSite->vecIDs, vecStatus);
    return pSite;
  }();
  return *s_pSite;
}

// The CPU time the simulator |sim| has used, in ms (utime and stime of /proc/<pid>/stat).
double SimulatorCpuMs(const simtest::CSimulatorProcess& sim) {
  std::ifstream file("/proc/" + std::to_string(sim.Pid()) + "/stat");
  std::string strStat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t nAfterName = strStat.rfind(')');
  if (nAfterName == std::string::npos) {
    return 0;
  }
  std::istringstream fields(strStat.substr(nAfterName + 2));
  std::string strField;
  double dTicks = 0;
  for (int iField = 3; iField <= 15 && fields >> strField; ++iField) {
    if (iField == 14 || iField == 15) {
      dTicks += std::stod(strField);
    }
  }
  return 1000.0 * dTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits until the simulator's state file holds every change; false after kSaveWait. A
// simulator that reports nothing of its state file writes it before it answers a change.
bool WaitSaved(simtest::CSimulatorProcess& sim) {
  const auto tEnd = std::chrono::steady_clock::now() + kSaveWait;
  while (std::chrono::steady_clock::now() < tEnd) {
    const QJsonObject stats = sim.Stats();
    const QJsonObject state = stats.value(QLatin1String("stateFile")).toObject();
    if ((!stats.isEmpty() && !stats.contains(QLatin1String("stateFile"))) ||
        !state.value(QLatin1String("unsaved")).toBool(true)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool WriteRestore(const benchsupport::BenchTranscoder& device) {
  const StateSite& site = Site();
  const int32_t lUserID = device.srDevice->GetUserID();
  return benchsupport::BareWriteSources(lUserID, site.vecIDs, site.vecSources) &&
         benchsupport::BareWriteParams(lUserID, site.vecIDs, site.vecParams);
}

void ClearDevice(const benchsupport::BenchTranscoder& device) {
  std::vector<int32_t> vecStatus;
  ClearStreamSources(device.srDevice->GetUserID(), Site().vecIDs, vecStatus);
}

void BM_RestoreWritesWithStateFile(benchmark::State& state) {
  StateSite& site = Site();
  if (!site.bReady) {
    state.SkipWithError("simulators not ready");
    return;
  }
  benchsupport::CFloorTimer timer(state, "restore writes, state file");
  double dSimCpuMs = 0;
  double dFloorSimCpuMs = 0;
  double dSavedAfterMs = 0;
  double dSaves = 0;
  for (auto _ : state) {
    ClearDevice(site.withState);
    ClearDevice(site.floor);
    if (!WaitSaved(site.withState.sim)) {
      state.SkipWithError("the state file was not written");
      return;
    }
    const double dFloorCpuBefore = SimulatorCpuMs(site.floor.sim);
    const bool bFloor = timer.Floor([&] { return WriteRestore(site.floor); });
    dFloorSimCpuMs += SimulatorCpuMs(site.floor.sim) - dFloorCpuBefore;
    const int iSavesBefore =
        site.withState.sim.Stats().value("stateFile").toObject().value("saves").toInt();
    const double dCpuBefore = SimulatorCpuMs(site.withState.sim);
    const bool bWritten = timer.Operation([&] { return WriteRestore(site.withState); });
    const auto tWritten = std::chrono::steady_clock::now();
    if (!bFloor || !bWritten || !WaitSaved(site.withState.sim)) {
      state.SkipWithError("a write failed or the state file was not written");
      return;
    }
    dSavedAfterMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tWritten)
            .count();
    dSimCpuMs += SimulatorCpuMs(site.withState.sim) - dCpuBefore;
    dSaves += site.withState.sim.Stats().value("stateFile").toObject().value("saves").toInt() -
              iSavesBefore;
  }
  const auto dIterations = static_cast<double>(state.iterations());
  state.counters["sim_cpu_ms"] = dSimCpuMs / dIterations;
  state.counters["floor_sim_cpu_ms"] = dFloorSimCpuMs / dIterations;
  state.counters["saved_after_ms"] = dSavedAfterMs / dIterations;
  state.counters["saves"] = dSaves / dIterations;
  timer.Finish(kStreamIDs);
}
BENCHMARK(BM_RestoreWritesWithStateFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        Site().withState.srDevice = CTranscoderDeviceManager::DeviceRef();
        Site().floor.srDevice = CTranscoderDeviceManager::DeviceRef();
      },
      [] {
        Site().withState.sim.Stop();
        Site().floor.sim.Stop();
        benchsupport::PrintFloorReport();
      });
}
