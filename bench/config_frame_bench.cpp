// The transcoder configuration frame at the bound of 4096 stream IDs on one simulated
// transcoder (loopback): opening the frame until its table is filled, and a save of one
// parameter block to all 4096 stream IDs (device exchange, rows and operation log). The floor
// is the bare device read of both blocks of the 4096 stream IDs.
//   config_frame_bench --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "BenchDevices.h"
#include "FakeCamera.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Config-Bench-Pass-2";
constexpr size_t kStreamIDs = 4096;

// The timed pump of the frame's fill.
bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!fnCondition()) {
    if (timer.elapsed() > iTimeoutMs) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// A logged-in device holding 4096 imported stream IDs, made once for the run.
benchsupport::BenchTranscoder& Device() {
  static benchsupport::BenchTranscoder* s_pDevice = [] {
    auto* pDevice = new benchsupport::BenchTranscoder();
    pDevice->bReady =
        benchsupport::StartBenchTranscoder(*pDevice, "CONFIG_BENCH_PASSWORD", kPassword,
                                           {"--capacity", "5000"}) &&
        benchsupport::ImportCameras(pDevice->srDevice, kStreamIDs, pDevice->vecCameras);
    return pDevice;
  }();
  return *s_pDevice;
}

std::vector<std::string> StreamIDs() {
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  Device().srDevice->GetStreamIDInfos(vecStreams);
  std::vector<std::string> vecIDs;
  for (const auto& sr : vecStreams) {
    vecIDs.push_back(sr->GetStreamID());
  }
  return vecIDs;
}

// Floor: both configuration blocks of the 4096 stream IDs read from the device.
void BM_ReadBothBlocks4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  benchsupport::ReadBothBlocks(state, Device().srDevice->GetUserID(), StreamIDs());
}
BENCHMARK(BM_ReadBothBlocks4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// From creating the frame until its table shows all rows and the animation is gone.
void BM_OpenFrame4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  for (auto _ : state) {
    CTranscoderCfgFrame frame(Device().srDevice);
    frame.show();
    auto* pTable = frame.findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
    if (!PumpUntil([&] {
          return !frame.IsBusy() && pTable->model() != nullptr &&
                 pTable->model()->rowCount() == static_cast<int>(kStreamIDs);
        })) {
      state.SkipWithError("frame not filled");
      break;
    }
    QCoreApplication::processEvents();  // the first paint of the filled table
    state.PauseTiming();
    frame.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFrame4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// One parameter block saved to all 4096 stream IDs: the four-step device save, the rows read
// again, updated and logged.
void BM_Save4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  CTranscoderStreamIDInfoMgrModel model(Device().srDevice);
  model.Refresh();
  std::vector<vorlan::ID> vecEntities;
  for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
    vecEntities.push_back(model.EntityIDOfRow(iRow));
  }
  TranscodeSetting struSetting = benchsupport::SaveSetting();
  struSetting.nComplexity = 1;
  for (auto _ : state) {
    CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
    if (!model.Save(vecEntities, struSetting, mapErrors) || !mapErrors.empty()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecEntities.size());
}
BENCHMARK(BM_Save4096)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Device().srDevice = CTranscoderDeviceManager::DeviceRef(); },
      [] { Device().sim.Stop(); });
}
