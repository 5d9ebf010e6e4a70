// "Import All" of 4096 host cameras in the transcoder configuration frame against one simulated
// transcoder (loopback): from the click until every row is shown, with the GUI thread's
// longest pause meanwhile (counter worst_turn_ms). The floor is the same device requests sent
// straight through the device calls (the device's list, the 4096 new sources, both blocks of
// the new stream IDs read) plus the same 4096 rows written, without entities, rows or turns.
//   import_all_bench --benchmark_repetitions=5

#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchDevices.h"
#include "EventLoopProbe.h"
#include "EventPump.h"
#include "FakeCamera.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/DatabaseSession/StreamIDInfo.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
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

// A logged-in device with no stream IDs and 4096 cameras in the host's tree, made once.
benchsupport::BenchTranscoder& Device() {
  static benchsupport::BenchTranscoder* s_pDevice = [] {
    auto* pDevice = new benchsupport::BenchTranscoder();
    if (!benchsupport::StartBenchTranscoder(*pDevice, "IMPORT_BENCH_PASSWORD", kPassword)) {
      return pDevice;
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
      pDevice->vecCameras.push_back(std::move(pCamera));
    }
    pDevice->bReady = true;
    return pDevice;
  }();
  return *s_pDevice;
}

// Removes every stream ID from the device and the plug-in (not timed).
bool ClearDevice() {
  CTranscoderStreamIDInfoMgrModel model(Device().srDevice);
  std::vector<CTranscoderDevice::StreamIDRef> vecHeld;
  Device().srDevice->GetStreamIDInfos(vecHeld);
  std::vector<vorlan::ID> vecIDs;
  for (const auto& sr : vecHeld) {
    vecIDs.push_back(sr->GetID());
  }
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  return model.Delete(vecIDs, mapErrors) && mapErrors.empty() && Device().sim.StreamIDs(0).empty();
}

// Floor: the requests of the import sent straight through the device calls, and the rows
// written one statement each, as the import writes them.
void BM_ImportRequestsAndRows4096(benchmark::State& state) {
  if (!Device().bReady || !ClearDevice()) {
    state.SkipWithError("device not ready");
    return;
  }
  const int32_t lUserID = Device().srDevice->GetUserID();
  const int iDevice = static_cast<int>(Device().srDevice->GetID());
  int iRound = 0;
  for (auto _ : state) {
    ++iRound;
    std::vector<std::string> vecOnDevice;
    std::vector<std::string> vecIDs;
    std::vector<StreamSource> vecSources;
    for (int i = 0; i < kCameras; ++i) {
      vecIDs.push_back("Floor" + std::to_string(iRound) + "x" + std::to_string(i));
      vecSources.push_back(BuildStreamSource(static_cast<vorlan::ID>(10000 + i)));
    }
    std::vector<int32_t> vecStatus;
    StreamConfigRead struRead;
    if (!GetStreamIDList(lUserID, vecOnDevice) ||
        !SetStreamSources(lUserID, vecIDs, vecSources, vecStatus) ||
        !ReadStreamConfigs(lUserID, vecIDs, struRead)) {
      state.SkipWithError("device call failed");
      break;
    }
    const int iFirstID = TranscoderStreamIDInfoSession::GetMaxID() + 1;
    for (int i = 0; i < kCameras; ++i) {
      TranscoderStreamIDInfoSession::Insert(StreamIDInfo(iFirstID + i, iDevice, 10000 + i, 1,
                                                         "Cam-" + std::to_string(i),
                                                         vecIDs[static_cast<size_t>(i)]));
    }
    state.PauseTiming();
    ClearStreamSources(lUserID, vecIDs, vecStatus);
    TranscoderStreamIDInfoSession::DeleteByDeviceID(iDevice);
    state.ResumeTiming();
  }
  state.counters["stream_ids"] = kCameras;
}
BENCHMARK(BM_ImportRequestsAndRows4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the click on "Import All" until the table shows all 4096 rows and the frame is idle.
void BM_ImportAll4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  double dWorstTurnMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!ClearDevice()) {
      state.SkipWithError("device not cleared");
      break;
    }
    auto pFrame = std::make_unique<CTranscoderCfgFrame>(Device().srDevice);
    pFrame->show();
    auto* pTable = pFrame->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
    if (!simtest::PumpUntil([&] { return !pFrame->IsBusy() && pTable->model() != nullptr; },
                            kWaitMs)) {
      state.SkipWithError("frame not opened");
      break;
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
    testsupport::CEventLoopProbe probe;
    pFrame->findChild<QAbstractButton*>(QStringLiteral("m_pBtnImportAll"))->click();
    if (!simtest::PumpUntil(
            [&] { return !pFrame->IsBusy() && pTable->model()->rowCount() == kCameras; },
            kWaitMs)) {
      state.SkipWithError("import not finished");
      break;
    }
    state.PauseTiming();
    dWorstTurnMs = std::max(dWorstTurnMs, static_cast<double>(probe.MaxGapMs()));
    pFrame.reset();
    state.ResumeTiming();
  }
  state.counters["worst_turn_ms"] = dWorstTurnMs;
  state.counters["stream_ids"] = kCameras;
}
BENCHMARK(BM_ImportAll4096)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Device().srDevice = CTranscoderDeviceManager::DeviceRef(); },
      [] { Device().sim.Stop(); });
}
