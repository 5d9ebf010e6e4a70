// The transcoder configuration frame at 1024 and 4096 stream IDs on simulated transcoders
// (loopback): opening the frame until its table is filled and painted, and a save of one
// parameter block to all of its stream IDs (the four-step device save, the rows read again,
// updated and logged). Every iteration also runs the floor of the same work, so that each
// round has its own: for opening, both blocks read by a bare client (the dialog knows the
// stream IDs); for a save, both blocks read, both written and both read again by a bare
// client, and the log lines appended in one write.
//   config_frame_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (five rounds of five iterations; the table at the end summarises them)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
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
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Config-Bench-Pass-2";
const std::vector<int64_t> kSizes = {1024, 4096};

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

struct BenchSite {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> vecCameras;
  std::map<int64_t, CTranscoderDeviceManager::DeviceRef> mapDevices;  // by size
  QTemporaryDir dirFiles;
  bool bReady = false;
};

// A logged-in device per size holding that many imported stream IDs, made once for the run.
BenchSite& Site() {
  static BenchSite* s_pSite = [] {
    auto* pSite = new BenchSite();
    setenv("CONFIG_BENCH_PASSWORD", kPassword, 1);
    if (!pSite->sim.Start(
            {"--devices", "2", "--password-env", "CONFIG_BENCH_PASSWORD", "--capacity", "5000"})) {
      return pSite;
    }
    int iDevice = 0;
    vorlan::ID idFirstCamera = 10000;
    for (int64_t nSize : kSizes) {
      CTranscoderDeviceManager::DeviceRef srDevice = benchsupport::LogInDevice(
          pSite->sim, iDevice, kPassword, "Bench-" + std::to_string(nSize));
      ++iDevice;
      if (!srDevice || srDevice->GetUserID() < 0 ||
          srDevice->GetAudioVideoCompressInfo() == nullptr ||
          !benchsupport::ImportCameras(srDevice, static_cast<size_t>(nSize), pSite->vecCameras,
                                       idFirstCamera)) {
        return pSite;
      }
      idFirstCamera += static_cast<vorlan::ID>(nSize);
      pSite->mapDevices[nSize] = srDevice;
    }
    pSite->bReady = true;
    return pSite;
  }();
  return *s_pSite;
}

const CTranscoderDeviceManager::DeviceRef& Device(const benchmark::State& state) {
  return Site().mapDevices[state.range(0)];
}

std::vector<std::string> StreamIDs(const CTranscoderDeviceManager::DeviceRef& srDevice) {
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  srDevice->GetStreamIDInfos(vecStreams);
  std::vector<std::string> vecIDs;
  for (const auto& sr : vecStreams) {
    vecIDs.push_back(sr->GetStreamID());
  }
  return vecIDs;
}

// From creating the frame until its table shows all rows, the animation is gone and the
// filled table is painted. Closing the frame is not timed.
void BM_OpenFrame(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  const CTranscoderDeviceManager::DeviceRef& srDevice = Device(state);
  const int32_t lUserID = srDevice->GetUserID();
  const int iRows = static_cast<int>(state.range(0));
  const std::vector<std::string> vecIDs = StreamIDs(srDevice);
  benchsupport::CFloorTimer timer(state, "open configuration dialog");
  for (auto _ : state) {
    const bool bFloor = timer.Floor([&] {
      std::vector<TranscodeParams> vecParams;
      std::vector<StreamSource> vecSources;
      return benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources);
    });
    std::unique_ptr<CTranscoderCfgFrame> pFrame;
    const bool bFilled = timer.Operation([&] {
      pFrame = std::make_unique<CTranscoderCfgFrame>(srDevice);
      pFrame->show();
      auto* pTable = pFrame->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
      const bool bDone = PumpUntil([&] {
        return !pFrame->IsBusy() && pTable->model() != nullptr &&
               pTable->model()->rowCount() == iRows;
      });
      QCoreApplication::processEvents();  // the first paint of the filled table
      return bDone;
    });
    pFrame->close();
    pFrame.reset();
    QCoreApplication::processEvents();
    if (!bFloor || !bFilled) {
      state.SkipWithError(bFloor ? "frame not filled" : "floor failed");
      return;
    }
  }
  timer.Finish(state.range(0));
}
BENCHMARK(BM_OpenFrame)
    ->ArgsProduct({kSizes})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// One parameter block saved to all stream IDs of the device.
void BM_Save(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  const CTranscoderDeviceManager::DeviceRef& srDevice = Device(state);
  const int32_t lUserID = srDevice->GetUserID();
  const std::vector<std::string> vecIDs = StreamIDs(srDevice);
  const std::string strLog = Site().dirFiles.filePath(QStringLiteral("floor.log")).toStdString();
  CTranscoderStreamIDInfoMgrModel model(srDevice);
  model.Refresh();
  std::vector<vorlan::ID> vecEntities;
  for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
    vecEntities.push_back(model.EntityIDOfRow(iRow));
  }
  TranscodeSetting struSetting = benchsupport::SaveSetting();
  struSetting.nComplexity = 1;
  benchsupport::CFloorTimer timer(state, "save one block");
  for (auto _ : state) {
    const bool bFloor = timer.Floor([&] {
      std::vector<TranscodeParams> vecParams;
      std::vector<StreamSource> vecSources;
      return benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources) &&
             benchsupport::BareWriteParams(lUserID, vecIDs, vecParams) &&
             benchsupport::BareWriteSources(lUserID, vecIDs, vecSources) &&
             benchsupport::BareReadBlocks(lUserID, vecIDs, vecParams, vecSources) &&
             benchsupport::AppendLogLines(strLog, vecIDs.size());
    });
    const bool bSaved = timer.Operation([&] {
      CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
      return model.Save(vecEntities, struSetting, mapErrors) && mapErrors.empty();
    });
    if (!bFloor || !bSaved) {
      state.SkipWithError(bFloor ? "save failed" : "floor failed");
      return;
    }
  }
  timer.Finish(state.range(0));
}
BENCHMARK(BM_Save)
    ->ArgsProduct({kSizes})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Site().mapDevices.clear(); },
      [] {
        Site().sim.Stop();
        benchsupport::PrintFloorReport();
      });
}
