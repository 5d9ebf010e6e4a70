// "Import All" of 4096 host cameras in the transcoder configuration frame against one simulated
// transcoder (loopback): from the click until every row is shown, with the GUI thread's
// longest pause meanwhile (counter worst_turn_ms). Every iteration also runs the floor, the
// same work by the shortest road: the device's list read, the 4096 new sources written and
// both blocks of the new stream IDs read by a bare client (records and stream IDs made
// beforehand), the 4096 rows written by a bare SQLite connection (the plug-in's table and
// indexes) with one prepared statement in one transaction, and the 4096 log lines appended in
// one write. The table at the end gives the medians over the rounds.
//   import_all_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "EventLoopProbe.h"
#include "EventPump.h"
#include "FakeCamera.h"
#include "FloorReport.h"
#include "FloorTimer.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/StreamIDExchange.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Import-Bench-Pass-3";
constexpr int kCameras = 4096;

constexpr int kWaitMs = 120000;

// A logged-in device with no stream IDs and 4096 cameras in the host's tree, and what the
// floor writes: its stream IDs, sources and bare rows; made once.
struct ImportSite {
  benchsupport::BenchTranscoder device;
  std::vector<std::string> vecFloorIDs;
  std::vector<StreamSource> vecFloorSources;
  QTemporaryDir dirFloor;
  std::unique_ptr<benchsupport::CBareRows> pRows;
  bool bReady = false;
};

ImportSite& Site() {
  static ImportSite* s_pSite = [] {
    auto* pSite = new ImportSite();
    benchsupport::BenchTranscoder& device = pSite->device;
    if (!benchsupport::StartBenchTranscoder(device, "IMPORT_BENCH_PASSWORD", kPassword)) {
      return pSite;
    }
    PanelModel::CPublicClientController* pController =
        PanelModel::CPublicClientController::Instance();
    for (int i = 0; i < kCameras; ++i) {
      auto pCamera = std::make_unique<testsupport::CFakeCamera>();
      pCamera->idCamera = static_cast<vorlan::ID>(10000 + i);
      pCamera->idArea = static_cast<vorlan::ID>(1 + i / 1024);
      pCamera->strName = QStringLiteral("Cam-%1").arg(i);
      pCamera->iChannelNo = i % 16 + 1;
      pCamera->ReachDirectly();
      pController->RegisterCamera(pCamera.get());
      pController->GetEncodeGroupMgrModel()->AddCamera(pCamera.get());
      pSite->vecFloorIDs.push_back(MakeRandomStreamID());
      pSite->vecFloorSources.push_back(BuildStreamSource(pCamera->idCamera));
      device.vecCameras.push_back(std::move(pCamera));
    }
    pSite->pRows = std::make_unique<benchsupport::CBareRows>(
        pSite->dirFloor.filePath(QStringLiteral("floor.db")).toStdString());
    device.bReady = pSite->pRows->IsOpen();
    pSite->bReady = device.bReady;
    return pSite;
  }();
  return *s_pSite;
}

// Removes every stream ID from the device and the plug-in (not timed).
bool ClearDevice() {
  const CTranscoderDeviceManager::DeviceRef& srDevice = Site().device.srDevice;
  CTranscoderStreamIDInfoMgrModel model(srDevice);
  std::vector<CTranscoderDevice::StreamIDRef> vecHeld;
  srDevice->GetStreamIDInfos(vecHeld);
  std::vector<vorlan::ID> vecIDs;
  for (const auto& sr : vecHeld) {
    vecIDs.push_back(sr->GetID());
  }
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  return model.Delete(vecIDs, mapErrors) && mapErrors.empty() &&
         Site().device.sim.StreamIDs(0).empty();
}

// The import's device requests, rows and log lines by the shortest road.
bool RunFloor(int32_t lUserID, const std::string& strLog) {
  ImportSite& site = Site();
  std::vector<TranscodeParams> vecParams;
  std::vector<StreamSource> vecSources;
  const std::vector<std::string> vecOnDevice = benchsupport::BareReadList(lUserID);
  return vecOnDevice.empty() &&
         benchsupport::BareWriteSources(lUserID, site.vecFloorIDs, site.vecFloorSources) &&
         benchsupport::BareReadBlocks(lUserID, site.vecFloorIDs, vecParams, vecSources) &&
         site.pRows->Insert(site.vecFloorIDs) &&
         benchsupport::AppendLogLines(strLog, site.vecFloorIDs.size());
}

// From the click on "Import All" until the table shows all 4096 rows and the frame is idle.
void BM_ImportAll4096(benchmark::State& state) {
  ImportSite& site = Site();
  if (!site.bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  const CTranscoderDeviceManager::DeviceRef& srDevice = site.device.srDevice;
  const int32_t lUserID = srDevice->GetUserID();
  const std::string strLog = site.dirFloor.filePath(QStringLiteral("floor.log")).toStdString();
  benchsupport::CFloorTimer timer(state, "import all");
  double dWorstTurnMs = 0;
  for (auto _ : state) {
    if (!ClearDevice() || !site.pRows->Clear()) {
      state.SkipWithError("device not cleared");
      return;
    }
    const bool bFloor = timer.Floor([&] { return RunFloor(lUserID, strLog); });
    std::vector<int32_t> vecStatus;
    if (!bFloor || !ClearStreamSources(lUserID, site.vecFloorIDs, vecStatus)) {
      state.SkipWithError("floor failed");
      return;
    }
    auto pFrame = std::make_unique<CTranscoderCfgFrame>(srDevice);
    pFrame->show();
    auto* pTable = pFrame->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
    if (!simtest::PumpUntil([&] { return !pFrame->IsBusy() && pTable->model() != nullptr; },
                            kWaitMs)) {
      state.SkipWithError("frame not opened");
      return;
    }
    QCoreApplication::processEvents();
    testsupport::CEventLoopProbe probe;
    const bool bImported = timer.Operation([&] {
      pFrame->findChild<QAbstractButton*>(QStringLiteral("m_pBtnImportAll"))->click();
      return simtest::PumpUntil(
          [&] { return !pFrame->IsBusy() && pTable->model()->rowCount() == kCameras; }, kWaitMs);
    });
    if (!bImported) {
      state.SkipWithError("import not finished");
      return;
    }
    dWorstTurnMs = std::max(dWorstTurnMs, static_cast<double>(probe.MaxGapMs()));
  }
  state.counters["worst_turn_ms"] = dWorstTurnMs;
  state.counters["stream_ids"] = kCameras;
  timer.Finish(kCameras);
}
BENCHMARK(BM_ImportAll4096)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Site().device.srDevice = CTranscoderDeviceManager::DeviceRef(); },
      [] {
        Site().device.sim.Stop();
        benchsupport::PrintFloorReport();
      });
}
